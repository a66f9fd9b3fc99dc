/*
 * Checks the numeric options of a note, and whole chord notes, for form and range; the amounts
 * themselves are dropped. A number ends on the character after it, so the checks give that
 * character back where the caller's loop is to read it next. The sticky_stems switch is the one
 * thing kept beyond the cursor. Where a sign turns out to start no shift, check_accidental_shift()
 * puts the cursor back and returns false.
 */
#include "scan/note_options.h"

namespace tov::scan {
namespace {

using input::digits_and_point;
using input::follows_accidental;
using input::is_accidental_letter;

constexpr float max_accidental_raise = 30.5F;  // in levels
constexpr float max_accidental_left = 5.35F;   // in notehead widths
constexpr float max_accidental_right = 1;
constexpr float max_stem_lengthening = 20;  // in levels
constexpr float max_stem_shortening = 4;

/// With the cursor on the character that gives the direction.
void check_sideways_amount(Cursor& cursor, std::string_view no_number, std::string_view too_far) {
  // Chosen before the number is read, since that moves the cursor off the direction: "<1.5" passes
  // against 5.35, while ">1.5" fails against 1.
  const float limit = is_one_of(cursor.current(), "<-") ? max_accidental_left : max_accidental_right;
  if (expect_number(cursor, digits_and_point, no_number).value > limit) cursor.fail(too_far, -1);
  cursor.give_back();
}

void check_sideways_chord_shift(Cursor& cursor) {
  if (!follows_accidental(cursor)) cursor.fail(R"(Must have "f,s,n,A" before "<" or ">"!)", -1);
  if (!is_digit_or_point(cursor.take())) cursor.fail("Expected a number to start here for accidental shift!", -1);
  cursor.number_only();
}

/// Of an accidental or a dot, with the cursor on the first sign.
void check_chord_shift(Cursor& cursor) {
  if (cursor.take() == '.' && !is_digit(cursor.peek())) cursor.fail(R"("." here must be followed by a digit!)", -1);
  // The cursor is one past the sign, so -2 is the character before the sign.
  if (!is_one_of(cursor.peek(-2), "sfndA")) cursor.fail(R"(Number after +/- must follow "d,s,f,n,A"!)", -1);
  if (is_sign(cursor.number().end)) {
    // The point can be skipped because the value isn't used; a digit must still follow it.
    cursor.take_if('.');
    if (!is_digit(cursor.take())) cursor.fail("Expected a number here!", -1);
    cursor.number();
  }
  // The character that ended the number goes back to check_chord_note(), which must see the final
  // blank.
  cursor.give_back();
}

}  // namespace

void check_dot_shift(Cursor& cursor) {
  if (!input::dot_shift_follows(cursor)) return;
  cursor.skip(1);
  if (is_sign(next_number(cursor).end)) {
    expect_number(cursor, "0123456789-.", "Expected number after 2nd +/- (shift dot)!");
  }
  cursor.give_back();
}

void check_sideways_accidental_shift(Cursor& cursor) {
  if (!follows_accidental(cursor)) cursor.fail(R"(Expected "f", "s", "n" or "A" before "<" or ">"!)", -1);
  check_sideways_amount(cursor, "Expected number after </> (accidental shift)!",
                        "Horizontal accidental shift must be >-5.35 and <1.0!");
}

bool check_accidental_shift(Cursor& cursor) {
  if (!follows_accidental(cursor) || !is_digit(cursor.peek())) return false;
  const int sign_column = cursor.column();
  const Number raise = next_number(cursor);
  // A raise needs a second number: in "s+4+.5" the first number ends in a sign, but in "s+4 " it
  // doesn't, so the sign and the 4 are left to be read as other options.
  if (!is_sign(raise.end)) {
    cursor.move_to(sign_column);
    return false;
  }
  if (raise.value > max_accidental_raise) cursor.fail("Vertical accidental shift must be less than 31!", -1);
  check_sideways_amount(cursor, "Expected 2nd number of accidental shift)!",
                        "Horiz. accidental shift must be >-5.35 and <1.0!");
  return true;
}

void check_rest_height(Cursor& cursor) {
  read_number(cursor);
  // A final point is the mark of a dotted pair.
  if (cursor.current() == '.') cursor.give_back();
}

void check_stem_length(Cursor& cursor, Switches& switches) {
  const float limit = cursor.current() == 'L' ? max_stem_lengthening : max_stem_shortening;
  // "S:" ends the sticky change that an earlier "S2:" or "L2:" began; "S2" without a colon leaves
  // the switch alone.
  if (cursor.expect(".0123456789:", "There must be a number or colon here!") == ':') {
    if (!switches.sticky_stems) cursor.fail("Turned off sticky stemlegth changes without turning on!");
    switches.sticky_stems = false;
    return;
  }
  const Number change = cursor.number();
  if (change.value > limit) cursor.fail("Stemlength change amount too big!", -1);
  if (change.end != ':') return cursor.give_back();
  if (switches.sticky_stems) cursor.fail("Turned on sticky stemshrinks when already on!");
  switches.sticky_stems = true;
}

void check_chord_note(Cursor& cursor) {
  cursor.expect("abcdefg", "Expected chord note name here!");
  for (char c = cursor.take(); c != ' '; c = cursor.take()) {
    if (is_accidental_letter(c)) {
      cursor.take_if('i');
    } else if (c == 'A') {
      if (!is_accidental_letter(cursor.peek(-1))) cursor.fail(R"(Must have "f,s,n" before "A" in chord note!)", -1);
    } else if (is_one_of(c, "<>")) {
      check_sideways_chord_shift(cursor);
    } else if (is_sign(c)) {
      // A sign begins a shift when a digit or point follows it, as in "f+1-2"; other signs are
      // accepted as they are.
      if (is_digit_or_point(cursor.peek())) check_chord_shift(cursor);
    } else if (!is_one_of(c, "drec12345678")) {
      cursor.fail("Illegal character in chord note!");
    }
  }
}

}  // namespace tov::scan
