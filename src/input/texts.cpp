/*
 * Takes text symbols from the cursor one character at a time and returns each as a small value. A
 * dynamic is read as quoted text or as a named mark, and both ways leave the cursor on the
 * character behind it, where the optional offsets begin. Lyrics and running heads come back as
 * views, not copies, so the text they point into must outlive them. Any misplaced character ends
 * in a fail call that does not return.
 */
#include "input/texts.h"

#include <algorithm>

#include "input/reading.h"

namespace tov::input {
namespace {

using music::Dynamic;

constexpr int max_mark_length = 4;
constexpr int max_dynamic_raise = 63;   // in levels
constexpr int max_dynamic_shift = 255;  // in tenths of a notehead width

constexpr int last_lyric_column = 120;
constexpr int max_leading_backslashes = 3;
constexpr int max_literal_length = 128;

void read_dynamic_text(Cursor& cursor, Dynamic& dynamic) {
  const std::optional<std::string_view> text = read_quoted(cursor);
  if (!text) cursor.fail("Dynamic text must be terminated with double quote!");
  cursor.expect("-+ ", R"(Expected "-", "+", or blank here!)");
  dynamic.kind = Dynamic::Kind::text;
  dynamic.text = *text;
}

void read_dynamic_mark(Cursor& cursor, Dynamic& dynamic) {
  const std::string_view rest = cursor.rest_of_line();
  // The name ends before a sign or blank, so "mf+3" gives "mf".
  const std::string_view name = rest.substr(0, rest.find_first_of("-+ "));
  if (name.empty() || count_of(name) > max_mark_length) cursor.fail("Wrong length for dynamic mark!", count_of(name));
  if (name == "<" || name == ">") {
    dynamic.kind = Dynamic::Kind::hairpin_start;
    dynamic.crescendo = name == "<";
  } else {
    const auto* mark = std::ranges::find(music::dynamic_marks, name);
    if (mark == music::dynamic_marks.end()) cursor.fail("Illegal dynamic mark!", 1);
    // The mark is stored as its position in dynamic_marks, so reordering that table changes what
    // the number means.
    dynamic.mark = static_cast<int>(mark - music::dynamic_marks.begin());
  }
  // The extra step puts the cursor on the sign or blank that ended the name, which read_dynamic
  // looks at next.
  cursor.skip(count_of(name) + 1);
}

/// With the cursor on the first sign.
void read_dynamic_offsets(Cursor& cursor, Dynamic& dynamic) {
  // Kept now, because reading the number moves the cursor off the sign. The limits below therefore
  // test sizes without a sign.
  const int direction = sign_value(cursor.current());
  const Number raise = expect_number(cursor, digits, "Expected integer here for vertical offset!");
  if (raise.rounded() > max_dynamic_raise) cursor.fail("Vertical offset for dynamic mark must be (-63,63)!", -1);
  dynamic.raise_levels = direction * raise.rounded();
  if (raise.end == ' ') return;

  if (!is_sign(raise.end)) cursor.fail(R"(Expected "+", "-", or blank here!)");
  // The sign that ended the first number starts the second: "+2-1.5" raises by 2 levels and shifts
  // by -15 tenths.
  const Number shift = expect_number(cursor, digits_and_point, "Expected number here for horizontal offset!");
  const int tenths = nearest_tenths(shift.value);
  // 25.5 becomes 255 tenths and passes; 25.6 becomes 256 and is refused.
  if (tenths > max_dynamic_shift) cursor.fail("Horizontal offset for dynamic mark must be (-25.5,25.5)!", -1);
  if (shift.end != ' ') cursor.fail("There should be a blank here!");
  dynamic.shift_tenths = sign_value(raise.end) * tenths;
}

/// After the "@".
std::string_view read_lyric_placing(Cursor& cursor) {
  // Taken before the checks move the cursor. Once they pass, the first three characters are known
  // to be there, as in "b-2".
  const std::string_view rest = cursor.rest_of_line();
  cursor.expect("ab", R"(There must be "a" or "b" here!)");
  cursor.expect(signs, R"(There must be "+" or "-" here!)");
  cursor.expect(digits, "There must be an integer here!");
  return rest.substr(0, 3);
}

}  // namespace

Dynamic read_dynamic(Cursor& cursor) {
  Dynamic dynamic;
  if (cursor.take_if('"')) {
    read_dynamic_text(cursor, dynamic);
  } else {
    read_dynamic_mark(cursor, dynamic);
  }
  if (is_sign(cursor.current())) read_dynamic_offsets(cursor, dynamic);
  return dynamic;
}

Lyric read_lyric(Cursor& cursor) {
  const std::optional<std::string_view> words = read_quoted(cursor);
  if (!words || cursor.column() > last_lyric_column) {
    // Puts the report on the first column that is out of bounds, wherever the reading stopped.
    cursor.move_to(last_lyric_column + 1);
    cursor.fail("tovlyr string cannot extend past position 120!");
  }
  const bool placed = cursor.expect(" @", R"(tovlyr string must end with " followed by blank!)") == '@';
  return {*words, placed ? read_lyric_placing(cursor) : ""};
}

LiteralTex read_literal_tex(Cursor& cursor) {
  LiteralTex literal;
  // The count starts at 1 for the backslash under the cursor. The loop stops on the first other
  // character, which is joined to a single backslash below.
  while (cursor.take() == '\\') {
    if (++literal.backslashes > max_leading_backslashes) {
      cursor.fail("Literal TeX string cannot start with 4 backslashes!");
    }
  }
  literal.text = concat('\\', cursor.current());
  // The limit counts every opening backslash, but not the character after them.
  const int max_text_length = max_literal_length + count_of(literal.text) - literal.backslashes;
  // Opened with one backslash, the bound is 128 + 2 - 1 = 129; with three it is 127.
  while (count_of(literal.text) <= max_text_length) {
    if (cursor.take() == '\\') {
      // Only a backslash followed by a blank ends the text. Otherwise both characters are kept, so
      // the second of two backslashes is not tested as an end.
      if (cursor.take() == ' ') return literal;
      literal.text += '\\';
    }
    literal.text += cursor.current();
  }
  cursor.fail("TeX string must have <129 char, end with backslash!");
}

std::string_view read_running_head(Cursor& cursor) {
  if (!cursor.take_if('"')) {
    const std::string_view word = cursor.rest_of_line().substr(0, cursor.rest_of_line().find(' '));
    cursor.skip(count_of(word) + 1);
    return word;
  }
  const int opening = cursor.column();
  const std::optional<std::string_view> text = read_quoted(cursor);
  if (!text || cursor.column() == line_columns) {
    // The difference points the report back at the opening quote.
    cursor.fail("Missing close quote after page number command (P)!", opening - cursor.column());
  }
  return *text;
}

}  // namespace tov::input
