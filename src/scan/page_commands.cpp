/*
 * Checks the page commands and stores what they ask for: system, page and size numbers in the
 * setup, page dimensions and title flags in the survey. Each scan function reads on from its
 * letter and picks its path by the characters it meets there. A check that goes wrong calls
 * `cursor.fail`, and the lines after it count on the value having passed.
 */
#include "scan/page_commands.h"

namespace tov::scan {
namespace {

constexpr std::string_view count_start = "123456789 ";
constexpr int max_music_size = 99;         // in points
constexpr int max_page_dimension = 16383;  // in points, the most that TeX can hold
constexpr float points_per_inch = 72;
constexpr float millimetres_per_inch = 25.4F;

float in_points(Number length) {
  switch (length.end) {
    case 'i': return length.value * points_per_inch;
    case 'm': return length.value / millimetres_per_inch * points_per_inch;
    default: return length.value;
  }
}

/// In whole points, with the cursor on the first digit.
float read_page_dimension(Cursor& cursor) {
  const Number length = cursor.number();
  if (!is_one_of(length.end, " pim")) cursor.fail(R"(Illegal unit; must be "p","i",or"m"!)");
  if (length.end != ' ' && cursor.peek() != ' ') cursor.fail("This character should be a blank!", 1);
  // Adding a half before truncating rounds to the nearest point: 210m is 595.28, which becomes
  // 595. The range is tested on the rounded number, so 0.5 passes as 1 and 0.4 fails as 0.
  const int points = truncated(in_points(length) + 0.5F);
  if (points < 1 || points > max_page_dimension) cursor.fail("Page dimension must be 1-16383 points!", -1);
  return static_cast<float>(points);
}

/// With the cursor on the character after the letter.
void check_text_line(Cursor& cursor, char letter) {
  // Taken before the digit after a sign moves the cursor on. Column 2 here means that the letter
  // stood in column 1.
  const bool starts_line = cursor.column() == 2;
  if (is_sign(cursor.current())) {
    if (letter != 'h') cursor.fail(R"("+" or "-" not permitted here!)");
    cursor.expect(input::nonzero_digits, "There must be a digit here!");
  }
  if (letter == 'w') cursor.fail(R"(Symbol "w" (width) must be followed by a digit!)");
  if (!starts_line) cursor.fail(R"("h" or "l" must be first character in line!)", -1);
  cursor.take_text_line();
}

}  // namespace

void scan_system_count(Cursor& cursor, bool first_block, input::Setup& setup) {
  if (!first_block) cursor.fail(R"("S" can only be in first input block!)");
  Number number = expect_number(cursor, count_start, R"(A digit must follow "S"!)");
  setup.systems = number.rounded();
  setup.systems_spot = cursor.spot(-1);
  setup.systems_bar = cursor.bar();
  while (is_one_of(number.end, "Pm")) {
    // The letter that ended the last number says where the next one goes, so the target must be
    // chosen before `number` is overwritten. "S12P3m16 " gives 12 systems, 3 pages and music size
    // 16.
    int& setting = number.end == 'P' ? setup.pages : setup.music_size;
    number = expect_number(cursor, count_start, "Must have a number here!");
    setting = number.rounded();
    if (setup.music_size < 1 || setup.music_size > max_music_size) cursor.fail("Musicsize must be 1-99!", -1);
  }
  if (number.end != ' ') cursor.fail(R"(Illegal character in "S" symbol!)");
}

void scan_dimension_or_text(Cursor& cursor, bool first_block, Survey& survey) {
  const char letter = cursor.current();
  const char next = cursor.expect("0123456789.+- ", R"(Illegal character after "l", "w", or "h"!)");
  if (letter == 'h') survey.has_header = true;
  if (!is_digit_or_point(next)) return check_text_line(cursor, letter);
  if (!first_block) cursor.fail("Symbol must go at top of first input block!");
  (letter == 'h' ? survey.page_size.height : survey.page_size.width) = read_page_dimension(cursor);
}

void scan_title_line(Cursor& cursor, TitleLines& lines) {
  switch (cursor.expect("itc", R"(Must put "i", "t", or "c" after "T"!)")) {
    case 'i': lines.instrument = true; break;
    case 't': lines.title = true; break;
    default: lines.composer = true; break;
  }
  cursor.take_text_line();
}

}  // namespace tov::scan
