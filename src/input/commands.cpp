/*
 * Reads the commands for macros, meters, keys and instrument sets character by character from a
 * shared Cursor, checking each value as it comes. Much depends on where the cursor stands: a
 * number reader also takes the character that ends the number, and the next step looks at that
 * character as a sign, a blank or an "i". Bad input goes to cursor.fail with a message. Instrument
 * numbers count from 1 in the input and from 0 in the results.
 */
#include "input/commands.h"

#include "common/text.h"
#include "input/reading.h"
#include "music/duration.h"

namespace tov::input {
namespace {

void warn_about_saving(Cursor& cursor) {
  cursor.reporter().console();
  cursor.reporter().console();
  cursor.reporter().remark("*********WARNING*********");
  cursor.warn(R"("MS..." only put in parts by velbrink if in voice #1!)");
}

int read_macro_number(Cursor& cursor) {
  const Number number = expect_number(cursor, nonzero_digits, R"(Must input number after "MR","MP", or "MS"!)");
  if (number.end != ' ') cursor.fail("Macro number must be followed by a blank!");
  return number.rounded();
}

constexpr std::string_view illegal_meter = "Illegal character in meter!";

int take_meter_digit(Cursor& cursor) { return digit_value(cursor.expect(digits, illegal_meter)); }

/// One or two digits that end with a slash, as in "m12/8/12/8/".
int read_slashed_figure(Cursor& cursor, bool is_numerator) {
  // Only a numerator may have a minus; before a denominator it fails as an illegal character.
  const int sign = is_numerator && cursor.take_if('-') ? -1 : 1;
  int value = take_meter_digit(cursor);
  if (is_digit(cursor.peek())) value = 10 * value + take_meter_digit(cursor);
  // A denominator may end with a blank instead of a slash, so the last figure of a meter needs no
  // slash. A third digit fails here.
  cursor.expect(is_numerator ? "/" : "/ ", illegal_meter);
  return sign * value;
}

/// As in "m3434". A "1" starts a figure of two digits, so 1 itself is written "o".
int read_packed_figure(Cursor& cursor, bool is_numerator) {
  if (cursor.take_if('o')) return 1;
  // After a minus a single digit is read, so here a "1" does not start a figure of two digits.
  if (is_numerator && cursor.take_if('-')) return -take_meter_digit(cursor);
  const int digit = take_meter_digit(cursor);
  // "128128" is read as 12, 8, 12, 8.
  return digit == 1 ? 10 + take_meter_digit(cursor) : digit;
}

std::pair<int, int> read_fraction(Cursor& cursor) {
  // A slash close ahead settles the notation for both figures of this fraction. The counted and
  // the printed fraction are each tested afresh.
  const bool slashed = cursor.peek(1) == '/' || cursor.peek(2) == '/' || cursor.peek(3) == '/';
  const auto read_figure = slashed ? read_slashed_figure : read_packed_figure;
  const int numerator = read_figure(cursor, true);
  return {numerator, read_figure(cursor, false)};
}

/// A sign, which has just been taken, and the number after it.
Number expect_signed(Cursor& cursor, std::string_view no_sign, std::string_view no_digit) {
  const char sign = cursor.current();
  if (!is_sign(sign)) cursor.fail(no_sign);
  const Number number = expect_number(cursor, digits, no_digit);
  // The end character is passed on, because the caller needs it to tell what follows.
  return {static_cast<float>(sign_value(sign)) * number.value, number.end};
}

music::InstrumentKey read_instrument_key(Cursor& cursor, int instruments) {
  const int instrument = expect_number(cursor, nonzero_digits, "There must be an instrument number here!").rounded();
  if (instrument > instruments) cursor.fail("Instrument number out of range!");
  const Number steps = expect_signed(cursor, R"(1st character after instrument number must be "+,-"!)",
                                     "There must be a transposition amount here!");
  const Number key = expect_signed(cursor, R"(1st character after transposition amount must be "+,-"!)",
                                   "There must be a key indicator here!");
  if (!is_one_of(key.end, "i ")) cursor.fail(R"(There must be blank or "i" here!)");
  // "2-3+1" gives instrument 1, steps -3 and key 1.
  return {instrument - 1, steps.rounded(), key.rounded()};
}

/// One digit, or a colon and two. `what` and `what_after_colon` name the number in a message.
int read_instrument_figure(Cursor& cursor, std::string_view what, std::string_view what_after_colon) {
  constexpr std::string_view where = " at movement break!";
  const char first = cursor.take();
  if (is_nonzero_digit(first)) return digit_value(first);
  if (first != ':') cursor.fail(concat("Illegal ", what, ' ', first, where));
  const char tens = cursor.take();
  const char units = cursor.take();
  // The colon form covers 10 to 29, so ":12" gives 12 and ":07" is refused. Without a colon, 1 to
  // 9 are read and 0 is illegal.
  if (!is_one_of(tens, "12") || !is_digit(units)) {
    cursor.fail(concat("Illegal ", what_after_colon, ' ', tens, units, where));
  }
  return 10 * digit_value(tens) + digit_value(units);
}

}  // namespace

void read_macro_command(Cursor& cursor, bool warn_when_saving) {
  const char action = cursor.expect("RSP ", R"(Illegal character after "M" (macro)!)");
  if (action == ' ') return;
  if (action == 'S' && warn_when_saving) warn_about_saving(cursor);
  const int number = read_macro_number(cursor);
  const Macros& macros = cursor.macros();
  // This holds for all three actions, so macros cannot be nested, neither while one plays nor
  // while one is being recorded.
  if (macros.playing() || macros.recording()) cursor.fail("Cannot use a macro inside a macro!", -1);
  if (action == 'P') {
    if (!macros.has(number)) cursor.fail("Cannot play a macro that has not been recorded!", -1);
    cursor.play_macro(number);
    return;
  }
  // Playing needs no range check, as it has already required that the macro exists.
  if (number > Macros::highest_number) cursor.fail("Macro number not in range 1-20!", -1);
  cursor.record_macro(number);
  // Recording must start before the text is skipped. With "R" nothing is skipped, and reading goes
  // on from here.
  if (action == 'S') cursor.skip_macro_text();
}

music::Meter read_meter(Cursor& cursor) {
  const auto [beats, beat_code] = read_fraction(cursor);
  // Only the counted numerator is checked: the printed one may be zero or negative.
  if (beats == 0) cursor.fail("Digit 0 not allowed here!", -1);
  if (beats < 0) cursor.fail("Only the printed meter can be negative!", -1);
  const auto [numerator, denominator] = read_fraction(cursor);
  return {beats, beat_code, note_value(cursor, beat_code, -1), numerator, denominator};
}

std::vector<music::InstrumentKey> read_instrument_keys(Cursor& cursor, int instruments) {
  std::vector<music::InstrumentKey> keys;
  do {
    keys.push_back(read_instrument_key(cursor, instruments));
  } while (cursor.current() == 'i');
  return keys;
}

// "+2-3" gives 2 steps and key -3, and transposes. "+0+2" gives no steps and key 2, which is a key
// change. The sign that ends the first number also begins the second, so read_signed starts from
// it.
KeyCommand read_key_command(Cursor& cursor) {
  const char sign = cursor.current();
  if (!is_sign(sign)) cursor.fail(R"("K" (transpose or key change) must be followed by "+,-,i,n"!)");
  const Number steps = expect_number(cursor, digits, "1st +/- must be followed by a number!");
  if (!is_sign(steps.end)) cursor.fail(R"(1st number after "K" must be followed by "+,-"!)");
  // "K-0" transposes by a semitone, which leaves every note on its level.
  return {.steps = sign_value(sign) * steps.rounded(),
          .key = whole_part(read_signed(cursor)),
          .transposes = steps.rounded() != 0 || sign == '-'};
}

// Reads the number of instruments, then the instruments, then the clefs. The clefs must come last,
// because their count is the sum of the chosen instruments' staves.
InstrumentSet read_instrument_set(Cursor& cursor, const music::Ensemble& original) {
  InstrumentSet set;
  set.players.resize(read_instrument_figure(cursor, "new number of instruments", "new number of instruments"));
  if (count_of(set.players) > original.instruments()) cursor.fail("New number of instruments must be <= original!");
  int staves = 0;
  for (int& player : set.players) {
    player = read_instrument_figure(cursor, "instrument number", "2-digit instrument number") - 1;
    if (player >= original.instruments()) cursor.fail("New instrument number must be <= original noinst!");
    staves += original.staves_of(player);
    // The running total is checked before this player's staves are added to the list.
    if (staves > original.staves()) cursor.fail("New number of staves must be <= original!");
    for (int staff = 0; staff < original.staves_of(player); ++staff) {
      // A player with two staves, the first being 3, adds 3 and 4.
      set.original_staves.push_back(original.first_staff_of(player) + staff);
    }
  }
  for (int staff = 0; staff < staves; ++staff) {
    const char name = cursor.expect("tsmanrbf01234567", "Must have t,s,m,a,n,r,b,f or 1-7 as clef symbol here!");
    // The dereference relies on clef_named knowing every character that expect lets through, so a
    // symbol added to one must be known to the other.
    set.clefs.push_back(*music::clef_named(name));
  }
  return set;
}

}  // namespace tov::input
