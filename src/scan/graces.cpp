/*
 * Checks a grace group by reading its options, which give the number of notes, and then that many
 * notes, each up to its blank.
 */
#include "scan/graces.h"

#include "input/groups.h"
#include "music/pitch.h"

namespace tov::scan {
namespace {

void check_grace_note(Cursor& cursor) {
  if (!music::is_note_letter(cursor.current())) cursor.fail(R"(In grace, expected "a"-"g"!)");
  bool has_octave = false;
  for (char c = take_past(cursor, "+-nfs"); c != ' '; c = take_past(cursor, "+-nfs")) {
    if (!is_one_of(c, "1234567")) cursor.fail("Illegal character after note name in grace!");
    if (has_octave) cursor.fail(R"(Only one of "+-1234567" allowed here in grace!)");
    has_octave = true;
  }
}

}  // namespace

void check_grace_group(Cursor& cursor) {
  music::GraceGroup group;
  const int notes = input::read_grace_options(cursor, group);
  for (int note = 0; note < notes; ++note) {
    // The first note is skipped here because the cursor must already stand on its letter after the
    // options.
    if (note > 0 && !cursor.take_non_blank()) cursor.fail("Input ended inside a grace group!");
    check_grace_note(cursor);
  }
}

}  // namespace tov::scan
