/*
 * Checks numbers against a range and builds alterations from accidental letters, failing through
 * the cursor on bad input.
 */
#include "parse/reading.h"

#include "common/text.h"

namespace tov::parse {

using music::Alteration;

int within(Range range, int value, const input::Cursor& cursor) {
  if (value < range.lowest || value > range.highest) cursor.fail("This number is out of range!");
  return value;
}

Alteration altered(Alteration so_far, const input::Cursor& cursor) {
  if (so_far == Alteration::natural) cursor.fail("A natural cannot be doubled!");
  if (so_far != Alteration::none) {
    // The first letter decides the direction, so "ff" gives a double flat and a third "f" changes
    // nothing.
    return music::semitones(so_far) < 0 ? Alteration::double_flat : Alteration::double_sharp;
  }
  const char letter = cursor.current();
  return letter == 'f' ? Alteration::flat : letter == 's' ? Alteration::sharp : Alteration::natural;
}

}  // namespace tov::parse
