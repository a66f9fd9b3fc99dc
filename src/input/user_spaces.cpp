/*
 * Reads an "X" symbol up to its blank, taking numbers and option letters in any order.
 * Combinations are judged only after the loop, when all letters are known.
 */
#include "input/user_spaces.h"

#include <string>

#include "common/text.h"

namespace tov::input {
namespace {

float read_points(Cursor& cursor, float notehead_points) {
  // Read first, since the next step moves off the sign.
  const auto sign = static_cast<float>(sign_value(cursor.current()));
  if (is_sign(cursor.current())) cursor.expect(digits_and_point, "Expected a number here!");
  const float amount = sign * cursor.number_only().value;
  // With noteheads of 6 points, "-1.5" gives -9 points and "-1.5p" gives -1.5.
  return cursor.take_if('p') ? amount : amount * notehead_points;
}

}  // namespace

SpaceSymbol read_space_symbol(Cursor& cursor, float notehead_points) {
  std::optional<float> points;
  std::string letters;
  const auto has = [&](char letter) { return is_one_of(letter, letters); };
  for (char c = cursor.take(); c != ' '; c = cursor.take()) {
    if (is_sign(c) || is_digit_or_point(c)) {
      points = read_points(cursor, notehead_points);
    } else if (is_one_of(c, "PBS:")) {
      if (has(c)) cursor.fail("Only one allowed per symbol!");
      letters += c;
    } else {
      cursor.fail(R"(Not allowed in "X" symbol!)");
    }
  }
  if ((has('P') && has('B')) || (has('S') && has(':'))) {
    cursor.fail(R"(Cannot have both "P" and "B" or "S" and ":"!)", -1);
  }
  // A colon alone is accepted: it closes a group and leaves points empty.
  if (!points && !has(':')) cursor.fail(R"(Must have either a number or a colon in "X" symbol!)", -1);
  return {.points = points, .single = has('S'), .group = has(':'), .for_parts_only = has('P')};
}

}  // namespace tov::input
