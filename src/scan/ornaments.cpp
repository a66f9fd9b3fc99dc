/*
 * Checks an ornament's name and what follows it, in one function for notes and one for x-tuplets.
 * Both refuse unknown names, then share check_ending() for a shift or a colon. The colon starts
 * repetition and "o:" stops it, tracked in switches.repeated_ornaments, so calls must follow the
 * order of the input. Nothing else about the ornament is kept.
 */
#include "scan/ornaments.h"

namespace tov::scan {
namespace {

constexpr std::string_view illegal_ornament = "Illegal ornament!";
constexpr std::string_view colon_needs_blank = R"(":" must be followed by blank in "o: "!)";

void start_repeating(const Cursor& cursor, Switches& switches) {
  if (cursor.peek() != ' ') cursor.fail(colon_needs_blank);
  if (switches.repeated_ornaments) cursor.fail("Turned on repeated ornaments but already on!");
  switches.repeated_ornaments = true;
}

void stop_repeating(const Cursor& cursor, Switches& switches) {
  if (!switches.repeated_ornaments) cursor.fail("Turned off repeated ornaments before they were on!", -1);
  switches.repeated_ornaments = false;
}

/// With the cursor on the first sign.
void check_shift(Cursor& cursor) {
  if (!is_digit(cursor.peek())) cursor.fail("There should be an integer here!", 1);
  // The character after the first number decides: another sign starts a second number, as in
  // "+2-1", and a colon is refused.
  const char end = cursor.number().end;
  if (end == ':') cursor.fail("Cannot shift AND repeat an ornament!");
  if (!is_sign(end)) return;
  if (!is_digit_or_point(cursor.peek())) cursor.fail("There should be a number here!", 1);
  cursor.number();
}

/// What follows the name of the ornament.
void check_ending(Cursor& cursor, Switches& switches) {
  const char c = cursor.expect("+- :", "Illegal character in ornament symbol!");
  if (is_sign(c)) check_shift(cursor);
  // c is still the character right after the name, so a shift that was just checked doesn't lead
  // here.
  if (c == ':') start_repeating(cursor, switches);
}

void check_trill(Cursor& cursor, Switches& switches) {
  for (char c = cursor.take(); c != ' '; c = cursor.take()) {
    if (c != ':') continue;
    if (cursor.peek() != ' ') cursor.fail(R"(Expected blank after ":"!)");
    start_repeating(cursor, switches);
  }
}

void check_fermata_side(Cursor& cursor) {
  const char c = cursor.expect(" d+-:", R"(Illegal character after "f" in fermata ornament symbol!)");
  // Anything but the "d" belongs to check_ending(), which takes it again.
  if (c != 'd') cursor.give_back();
}

void check_editorial_accidental(Cursor& cursor) {
  cursor.expect("sfn?", R"(Illegal character after "e" in edit. accid. symbol!)");
  cursor.take_if('?');
}

}  // namespace

void check_ornament(Cursor& cursor, Switches& switches) {
  const char name = cursor.expect("(stmx+Tupf._)e:>^bcCG", illegal_ornament);
  if (name == ':') {
    cursor.expect(" ", R"(Expected blank after "o:"!)");
    return stop_repeating(cursor, switches);
  }
  if (name == 'T') return check_trill(cursor, switches);
  if (name == 'f') check_fermata_side(cursor);
  if (name == 'e') check_editorial_accidental(cursor);
  check_ending(cursor, switches);
}

void check_tuplet_ornament(Cursor& cursor, Switches& switches) {
  // Comes first so that these names get their own message; the list below would refuse them
  // anyway.
  if (is_one_of(cursor.peek(), "fg")) cursor.fail("Fermata or segno not allowed in xtuplet!", 1);
  const char name = cursor.expect("(stmx+Tup._)e:>^bc", illegal_ornament);
  if (name == ':') {
    if (cursor.peek() != ' ') cursor.fail(colon_needs_blank);
    return stop_repeating(cursor, switches);
  }
  // Trills are passed over unread in an x-tuplet, so a colon in one starts no repetition.
  if (name == 'T') return cursor.skip_to_blank();
  if (name == 'e') check_editorial_accidental(cursor);
  check_ending(cursor, switches);
}

}  // namespace tov::scan
