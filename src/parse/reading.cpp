#include "parse/reading.h"

#include "common/text.h"
#include "input/symbols.h"

namespace tov::parse {

using music::Alteration;

float read_number(input::Cursor& cursor) {
  cursor.take();
  return cursor.number_only().value;
}

float read_signed(input::Cursor& cursor) {
  const int sign = sign_value(cursor.current());
  return static_cast<float>(sign) * read_number(cursor);
}

std::optional<float> read_if_signed(input::Cursor& cursor) {
  if (!is_sign(cursor.peek())) return std::nullopt;
  cursor.take();
  return read_signed(cursor);
}

int within(Range range, int value, const input::Cursor& cursor) {
  if (value < range.lowest || value > range.highest) cursor.fail("This number is out of range!");
  return value;
}

std::string_view read_quoted(input::Cursor& cursor) {
  const std::string_view rest = cursor.rest_of_line();
  const std::optional<int> closing = input::find_closing_quote(cursor);
  if (!closing) cursor.fail("This text must end with a double quote on the same line!");
  const int length = *closing - cursor.column() - 1;
  cursor.move_to(*closing);
  return rest.substr(0, length);
}

Alteration altered(Alteration so_far, const input::Cursor& cursor) {
  const char letter = cursor.current();
  if (so_far == Alteration::none) {
    return letter == 'f' ? Alteration::flat : letter == 's' ? Alteration::sharp : Alteration::natural;
  }
  if (so_far == Alteration::flat && letter == 'f') return Alteration::double_flat;
  if (so_far == Alteration::sharp && letter == 's') return Alteration::double_sharp;
  cursor.fail(R"(An accidental must be "f", "s", "n", "ff" or "ss"!)");
}

}  // namespace tov::parse
