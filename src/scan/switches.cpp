/*
 * Reports switches left on too long: an open group shift or beam fails, while repeated ornaments
 * and sticky stems only draw a warning at the voice's end, which then turns all of them off.
 */
#include "scan/switches.h"

namespace tov::scan {

void Switches::switch_group_shift(const input::Cursor& cursor, bool on) {
  if (on && group_shift) cursor.fail("Started a group shift without stopping prior one!", -1);
  if (!on && !group_shift) cursor.fail("Ended a group shift without starting one!", -1);
  group_shift = on;
  shift_reached_bar_line = false;
}

// A shift that is on at a bar's last note is only remembered; the next note that does not end a
// bar fails if it is still on.
void Switches::pass_note(const input::Cursor& cursor, bool ends_bar) {
  if (ends_bar) {
    shift_reached_bar_line = shift_reached_bar_line || group_shift;
  } else if (shift_reached_bar_line) {
    pass_bar_line(cursor);
    shift_reached_bar_line = false;
  }
}

void Switches::pass_bar_line(const input::Cursor& cursor) const {
  if (group_shift) cursor.fail("Bar ended with user-defined shift still on!");
}

void Switches::end_voice(const input::Cursor& cursor) {
  if (repeated_ornaments) cursor.warn("WARNING: Block ended with repeated ornament still on!");
  if (sticky_stems) cursor.warn("WARNING: Block ended with sticky stemshrink still on!");
  if (forced_beam) cursor.fail("Block ended with forced beam open!");
  pass_bar_line(cursor);
  *this = {};
}

}  // namespace tov::scan
