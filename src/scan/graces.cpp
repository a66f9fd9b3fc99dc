#include "scan/graces.h"

#include "music/pitch.h"

namespace tov::scan {
namespace {

/// Returns the number of notes, with the cursor on the first of them.
int read_options(Cursor& cursor) {
  int notes = 1;
  while (true) {
    const char c = take_past(cursor, "AWulxs");
    if (is_nonzero_digit(c)) {
      notes = cursor.number_only().rounded();
    } else if (c == 'm') {
      cursor.expect("01234", R"(A digit less than 5 must follow "m" in a grace note!)");
    } else if (c == 'X') {
      expect_number(cursor, input::digits_and_point, R"(A number must follow "X" in a grace note!)");
      cursor.give_back();
    } else {
      return notes;
    }
  }
}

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
  const int notes = read_options(cursor);
  for (int note = 0; note < notes; ++note) {
    if (note > 0 && !cursor.take_non_blank()) cursor.fail("Input ended inside a grace group!");
    check_grace_note(cursor);
  }
}

}  // namespace tov::scan
