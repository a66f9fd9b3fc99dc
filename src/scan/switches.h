// What one symbol turns on and a later one turns off. None of it may outlast its voice.
#pragma once

#include "input/cursor.h"

namespace tov::scan {

struct Switches {
  bool repeated_ornaments = false;
  bool sticky_stems = false;
  bool forced_beam = false;
  bool group_shift = false;
  bool shift_reached_bar_line = false;

  /// With the cursor on the blank after the "X" symbol.
  void switch_group_shift(const input::Cursor& cursor, bool on);
  /// Whether `pass_note` has anything to check.
  bool watches_bar_lines() const { return group_shift || shift_reached_bar_line; }
  /// A group shift may take in the last note of a bar, but must stop before the next bar goes on.
  void pass_note(const input::Cursor& cursor, bool ends_bar);
  void pass_bar_line(const input::Cursor& cursor) const;
  void end_voice(const input::Cursor& cursor);
};

}  // namespace tov::scan
