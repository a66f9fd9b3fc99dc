#include "parse/reading.h"

#include "common/text.h"

namespace tov::parse {

using music::Alteration;

int within(Range range, int value, const input::Cursor& cursor) {
  if (value < range.lowest || value > range.highest) cursor.fail("This number is out of range!");
  return value;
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
