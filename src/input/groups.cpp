/*
 * Parses the option letters after an x-tuplet's count and after a grace "G" straight into the
 * music structures. Each main loop takes a character, chooses a reader by it, and relies on that
 * reader to leave the cursor on the last character it used. A tuplet's "n" options end at a blank,
 * and an unknown one stops the run. Grace options end at the first character that is not one of
 * them, which stays current for the caller.
 */
#include "input/groups.h"

#include <array>

#include "input/reading.h"

namespace tov::input {
namespace {

constexpr std::array max_number_shifts = {64.0F, 1.51F};  // up in levels, then sideways in notehead widths
constexpr int max_slope_change = 15;
// Slightly above 15 so that 15 itself passes. The value is tested before rounding, so 15.4 is
// refused.
constexpr float max_printed_number = 15.1F;

/// With the cursor on the sign.
void read_number_shift(Cursor& cursor, music::Tuplet& tuplet, int earlier_shifts) {
  // Must come before the table is indexed by `earlier_shifts`.
  if (earlier_shifts == count_of(max_number_shifts)) cursor.fail(R"(Only 2 shifts are allowed after "n" in xtup!)");
  const int sign = sign_value(cursor.current());
  const Number shift = expect_number(cursor, digits_and_point, R"(This character should be a digit or "."!)");
  if (shift.value > max_number_shifts[earlier_shifts]) {
    cursor.fail(R"(Shift number after "n" in xtup is out of range!)");
  }
  // `expect_number` has also taken the next character, which the caller's loop still has to see.
  cursor.give_back();
  // Order, not sign, decides the direction: "n+3-0.5" raises by 3 levels, then shifts sideways by
  // -0.5, kept in tenths.
  if (earlier_shifts == 0) {
    tuplet.raise_levels = sign * shift.rounded();
  } else {
    tuplet.shift_tenths = sign * nearest_tenths(shift.value);
  }
}

int read_slope_change(Cursor& cursor) {
  const char sign = cursor.expect(signs, R"(For slope adjustment, this character must be "+" or "-"!)");
  const Number change = expect_number(cursor, nonzero_digits, "This character should be a digit!");
  // The limit applies to the rounded size, so 15.4 still passes.
  if (change.rounded() > max_slope_change) cursor.fail("Slope adjustment cannot exceed 15!");
  cursor.give_back();
  // The sign goes in before the rounding, since a half may round differently below zero.
  return nearest_halves_up(static_cast<float>(sign_value(sign)) * change.value);
}

int read_printed_number(Cursor& cursor) {
  const Number number = cursor.number_only();
  if (number.value > max_printed_number) cursor.fail(R"(Alternate xtup number after "n" must be <16!)");
  return number.rounded();
}

/// After the "n".
void read_number_options(Cursor& cursor, music::Tuplet& tuplet) {
  // An "n" with a blank right after it hides the number.
  tuplet.hide_number |= cursor.peek() == ' ';
  int shifts = 0;
  for (char c = cursor.take(); c != ' '; c = cursor.take()) {
    if (is_sign(c)) {
      read_number_shift(cursor, tuplet, shifts++);
    } else if (c == 's') {
      tuplet.slope_change = read_slope_change(cursor);
    } else if (is_nonzero_digit(c)) {
      // The digit just taken is the first of the number, as `number_only` requires.
      tuplet.number = read_printed_number(cursor);
    } else if (c == 'f') {
      tuplet.flip_number = true;
    } else {
      cursor.fail(R"(Illegal character after "n" in xtup!)");
    }
  }
}

int read_grace_beams(Cursor& cursor) {
  return digit_value(cursor.expect("01234", R"(A digit less than 5 must follow "m" in a grace note!)"));
}

float read_grace_space(Cursor& cursor) {
  cursor.expect(digits_and_point, R"(A number must follow "X" in a grace note!)");
  return cursor.number_only().value;
}

}  // namespace

void read_tuplet_options(Cursor& cursor, music::Tuplet& tuplet, music::Member& first) {
  if (const char letter = cursor.current(); is_one_of(letter, "DFd")) {
    // "F" doubles as "D" does and also looks dotted, but only "d" sets `dotted`; the other two
    // clear it.
    first.dotted = letter == 'd';
    first.doubled |= letter != 'd';
    first.looks_dotted |= letter == 'F';
    // Moves on so that an "n" may follow the letter, as in "dn".
    cursor.take();
  }
  if (cursor.current() == 'n') read_number_options(cursor, tuplet);
}

int read_grace_options(Cursor& cursor, music::GraceGroup& group) {
  using Placement = music::GraceGroup::Placement;
  int notes = 1;
  while (true) {
    switch (const char c = cursor.take()) {
      case 'A': group.placement = Placement::close_after; break;
      case 'W': group.placement = Placement::far_after; break;
      case 'm': group.beams = read_grace_beams(cursor); break;
      // Accepted without effect, so it does not undo an earlier "l".
      case 'u': break;
      case 'l': group.stem = music::Stem::down; break;
      case 'x': group.slashed = true; break;
      case 's': group.slurred = true; break;
      case 'X': group.extra_noteheads = read_grace_space(cursor); break;
      default:
        // A 0 cannot start a count, so it ends the options like any other character.
        if (!is_nonzero_digit(c)) return notes;
        // "Gm24" gives 2 beams and 4 notes, because "m" uses up exactly one digit. A later count
        // replaces an earlier one.
        notes = cursor.number_only().rounded();
    }
  }
}

}  // namespace tov::input
