/*
 * Checks an "X" symbol and returns the space it asks for in points. The symbol is read whole
 * first, since its letters and number may come in any order; then the combinations are judged. A
 * colon makes it a group shift, which sets the switch and returns 0.
 */
#include "scan/user_spaces.h"

#include <optional>
#include <string>

namespace tov::scan {
namespace {

struct UserSpace {
  std::string letters;
  // Empty when no number was typed, which differs from a typed 0.
  std::optional<float> points;

  bool has(char letter) const { return is_one_of(letter, letters); }
};

float read_points(Cursor& cursor, float notehead_points) {
  const auto sign = static_cast<float>(sign_value(cursor.current()));
  if (is_sign(cursor.current())) cursor.expect(input::digits_and_point, "Expected a number here!");
  const float amount = sign * cursor.number_only().value;
  // A number without "p" counts noteheads: at 6 points a notehead, "-1.5" gives -9 and "-1.5p"
  // gives -1.5.
  return cursor.take_if('p') ? amount : amount * notehead_points;
}

UserSpace read_user_space(Cursor& cursor, float notehead_points) {
  UserSpace space;
  for (char c = cursor.take(); c != ' '; c = cursor.take()) {
    if (is_sign(c) || is_digit_or_point(c)) {
      space.points = read_points(cursor, notehead_points);
    } else if (is_one_of(c, "PBS:")) {
      if (space.has(c)) cursor.fail("Only one allowed per symbol!");
      space.letters += c;
    } else {
      cursor.fail(R"(Not allowed in "X" symbol!)");
    }
  }
  return space;
}

void switch_group_shift(const Cursor& cursor, Switches& switches, bool on) {
  if (on && switches.group_shift) cursor.fail("Started a group shift without stopping prior one!", -1);
  if (!on && !switches.group_shift) cursor.fail("Ended a group shift without starting one!", -1);
  switches.group_shift = on;
}

}  // namespace

float check_user_space(Cursor& cursor, Switches& switches, float notehead_points) {
  const UserSpace space = read_user_space(cursor, notehead_points);
  if ((space.has('P') && space.has('B')) || (space.has('S') && space.has(':'))) {
    cursor.fail(R"(Cannot have both "P" and "B" or "S" and ":"!)", -1);
  }
  if (space.has(':')) {
    // With a colon, a number starts the shift and its absence stops it.
    switch_group_shift(cursor, switches, space.points.has_value());
    return 0;
  }
  if (!space.points) cursor.fail(R"(Must have either a number or a colon in "X" symbol!)", -1);
  // A "P" or "S" symbol needs its number too, but the caller gets 0 for it.
  return space.has('P') || space.has('S') ? 0 : *space.points;
}

}  // namespace tov::scan
