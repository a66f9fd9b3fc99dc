// Collects the MIDI events of a piece, block by block, and gives the file.
#pragma once

#include <bitset>
#include <string>
#include <string_view>

#include "common/reporter.h"
#include "input/cursor.h"
#include "input/line_store.h"
#include "input/setup.h"
#include "midi/command.h"
#include "music/block.h"

namespace tov::midi {

inline constexpr int max_channels = 15;

class Recorder {
 public:
  /// Gives every staff a channel, and those in `two_voice_staves` a second one. Sends the opening meter.
  Recorder(const input::Setup& setup, const Settings& settings, std::bitset<music::max_voices> two_voice_staves,
           const input::LineStore& store, Reporter& reporter);

  // The commands at the start of a block, in the order in which they were typed.
  /// Reads an "I" command and carries it out.
  void perform_command(input::Cursor& cursor);
  void change_meter(const music::Meter& meter);
  /// The key that a transposition of the whole piece names.
  void transpose_to(int key);

  /// All notes and rests of a block that has been read, and its key change.
  void record(const music::Block& block);

  /// Writes "<job>.mid", and "<job>.dbm" if it was asked for, with their messages.
  void write_files(const std::string& job, std::string_view version) const;
};

}  // namespace tov::midi
