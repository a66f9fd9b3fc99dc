/*
 * Checks the brackets that open and close a forced beam, with switches.forced_beam as the shared
 * state: the start check sets it, and the end check demands it and decides whether it stays set.
 */
#include "scan/forced_beams.h"

namespace tov::scan {
namespace {

[[noreturn]] void refuse_unsigned_number(const Cursor& cursor) {
  cursor.report(R"(After "[", digits must now be preceeded by "+" or "-"!)");
  cursor.reporter().remark("You will have to edit older sources to meet this rqmt,");
  cursor.reporter().remark("but it was needed to allow 2-digit height adjustments.");
  cursor.reporter().fail_on_console("Sorry for the inconvenience.  --The Management");
}

}  // namespace

void check_beam_start(Cursor& cursor, Switches& switches) {
  if (switches.forced_beam) cursor.fail("Started forced beam while another was open!");
  switches.forced_beam = true;
  for (char c = cursor.take(); c != ' '; c = cursor.take()) {
    if (is_sign(c)) {
      read_number(cursor);
    } else if (c == 'm') {
      cursor.expect("1234", "Forced multiplicity for a beam must be 1, 2, 3, or 4!");
    } else if (is_digit(c)) {
      refuse_unsigned_number(cursor);
    } else if (!is_one_of(c, "uljhf:")) {
      cursor.fail("Illegal character after [!");
    }
  }
}

void check_beam_end(Cursor& cursor, Switches& switches) {
  if (!switches.forced_beam) cursor.fail("Forced beam stop with no corresponding start!");
  const char c = cursor.expect(" j-[", R"("]" must be followed by blank, "j", "-", or "["!)");
  // After "]" a "-" or "[" opens the next beam at once, so the flag stays set; "j" and a blank
  // clear it.
  switches.forced_beam = is_one_of(c, "-[");
  if (c == '-') {
    if (cursor.peek() != '[' || cursor.peek(2) != ' ') cursor.fail(R"(Only sequence allowed here is "[ "!)", 1);
    // The "[" is taken here together with its blank, since check_beam_start would refuse it while
    // the flag is still set.
    cursor.skip(2);
  } else if (c != ' ' && cursor.peek() != ' ') {
    cursor.fail("This character must be a blank!", 1);
  }
}

}  // namespace tov::scan
