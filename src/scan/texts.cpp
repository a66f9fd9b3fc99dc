/*
 * Checks dynamics, lyrics and literal TeX without storing them. A dynamic is a quoted text or a
 * known mark, then up to two signed offsets; both kinds leave the cursor on the character after,
 * which tells `check_dynamic` whether offsets follow. The other two are checked up to the quote or
 * backslash that closes them, and lyrics also for a short suffix after it.
 */
#include "scan/texts.h"

#include <algorithm>
#include <array>

namespace tov::scan {
namespace {

constexpr std::array<std::string_view, 14> dynamic_marks = {"pppp", "ppp", "pp", "p",   "mp",   "mf", "f",
                                                            "fp",   "sfz", "ff", "fff", "ffff", "<",  ">"};
constexpr int max_mark_length = 4;
constexpr int max_dynamic_raise = 63;   // in levels
constexpr int max_dynamic_shift = 255;  // in tenths of a notehead width

constexpr int last_lyric_column = 120;
constexpr int max_leading_backslashes = 3;
constexpr int max_literal_length = 128;

void check_dynamic_text(Cursor& cursor) {
  const std::optional<int> closing = input::find_closing_quote(cursor);
  if (!closing) cursor.fail("Dynamic text must be terminated with double quote!");
  cursor.move_to(*closing);
  cursor.expect("-+ ", R"(Expected "-", "+", or blank here!)");
}

void check_dynamic_mark(Cursor& cursor) {
  const std::string_view rest = cursor.rest_of_line();
  // The mark runs up to a sign or blank. For "mf+5" it is "mf", and the skip of 3 below ends on
  // the "+".
  const std::string_view mark = rest.substr(0, rest.find_first_of("-+ "));
  if (mark.empty() || count_of(mark) > max_mark_length) cursor.fail("Wrong length for dynamic mark!", count_of(mark));
  if (std::ranges::find(dynamic_marks, mark) == dynamic_marks.end()) cursor.fail("Illegal dynamic mark!", 1);
  cursor.skip(count_of(mark) + 1);
}

/// With the cursor on the first sign.
void check_dynamic_offsets(Cursor& cursor) {
  const Number raise = expect_number(cursor, input::digits, "Expected integer here for vertical offset!");
  // The number starts after its sign, so the upper limit alone covers both directions.
  if (raise.rounded() > max_dynamic_raise) cursor.fail("Vertical offset for dynamic mark must be (-63,63)!", -1);
  if (raise.end == ' ') return;
  if (!is_sign(raise.end)) cursor.fail(R"(Expected "+", "-", or blank here!)");
  const Number shift = expect_number(cursor, input::digits_and_point, "Expected number here for horizontal offset!");
  // Compared in tenths after rounding: 25.5 gives 255 and passes, 25.6 gives 256 and fails.
  if (nearest(10 * shift.value) > max_dynamic_shift) {
    cursor.fail("Horizontal offset for dynamic mark must be (-25.5,25.5)!", -1);
  }
  if (shift.end != ' ') cursor.fail("There should be a blank here!");
}

}  // namespace

void check_dynamic(Cursor& cursor) {
  if (cursor.take_if('"')) {
    check_dynamic_text(cursor);
  } else {
    check_dynamic_mark(cursor);
  }
  if (is_sign(cursor.current())) check_dynamic_offsets(cursor);
}

void check_lyrics(Cursor& cursor) {
  // A missing quote counts as one at `line_columns`. The cursor goes no further than column 121,
  // so a string that is too long is reported just past the limit.
  const int closing = input::find_closing_quote(cursor).value_or(input::line_columns);
  cursor.move_to(std::min(closing, last_lyric_column + 1));
  if (closing > last_lyric_column) cursor.fail("tovlyr string cannot extend past position 120!");
  if (cursor.expect(" @", R"(tovlyr string must end with " followed by blank!)") == ' ') return;
  cursor.expect("ab", R"(There must be "a" or "b" here!)");
  cursor.expect(input::signs, R"(There must be "+" or "-" here!)");
  cursor.expect(input::digits, "There must be an integer here!");
}

void check_literal_tex(Cursor& cursor) {
  int length = 1;
  while (cursor.take() == '\\') {
    if (++length > max_leading_backslashes) cursor.fail("Literal TeX string cannot start with 4 backslashes!");
  }
  while (length <= max_literal_length) {
    // A backslash is taken together with the character after it, and the pair ends the string only
    // if that character is a blank. Of two backslashes in a row here, the second is used up by the
    // first, so a blank behind them does not end the string.
    const bool backslash = cursor.take() == '\\';
    if (backslash && cursor.take() == ' ') return;
    length += backslash ? 2 : 1;
  }
  cursor.fail("TeX string must have <129 char, end with backslash!");
}

}  // namespace tov::scan
