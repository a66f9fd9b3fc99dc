/*
 * Hands out the input one character at a time from an array of blank-padded columns, and builds
 * numbers and text lines on top of that. When a line is used up, `next_line` refills the array
 * from the macro being played or, once that has run out, from the rest of the line that played it
 * or the next stored line. `column_` is the column taken last, so the character there counts as
 * consumed. `text_start_` ties the columns to the stored line, so that a spot inside a macro's
 * excerpt still names its place in the store.
 */
#include "input/cursor.h"

#include <algorithm>
#include <charconv>

#include "common/text.h"
#include "input/error_report.h"

namespace tov::input {
namespace {

/// No quantity of the language comes near this, and sums and products of smaller ones cannot overflow.
constexpr float too_large = 100000;

std::optional<float> decimal_value(std::string_view text) {
  // A leading sign or blank is dropped before the digits are read: "-.5" gives -0.5, but "+-5" is
  // refused before `from_chars` could accept the second sign.
  const float sign = text.starts_with('-') ? -1 : 1;
  if (!text.empty() && is_one_of(text.front(), "+- ")) text.remove_prefix(1);
  if (text.empty() || !is_digit_or_point(text.front())) return std::nullopt;
  float value = 0;
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value, std::chars_format::fixed);
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return sign * value;
}

}  // namespace

/// The blank after the last column, or the first character of the next line.
char Cursor::take_at_line_end() {
  // At column 129 the line's closing blank has been taken too, so a new line is needed; at 128
  // only that blank is left.
  if (column_ >= line_end && !next_line()) return ' ';
  if (column_ == line_columns && too_long_) fail_too_long();
  return at(++column_);
}

std::optional<char> Cursor::take_after_blanks() {
  do {
    while (column_ < count_of(text_)) {
      const char c = text_[column_++];
      if (c != ' ') return c;
    }
    if (column_ == line_columns && too_long_) fail_too_long();
    skip_line();
  } while (next_line());
  return std::nullopt;
}

bool Cursor::take_if(char wanted) {
  if (peek() != wanted) return false;
  skip(1);
  return true;
}

void Cursor::skip_to_blank() {
  // This ends on the last line as well, because every line closes with a blank and so does the
  // input.
  while (take() != ' ') {
  }
}

Number Cursor::number() {
  const int first = column_;
  while (is_digit_or_point(peek())) ++column_;
  // A line that was cut may have lost further digits, so a number that reaches its last column is
  // refused.
  if (column_ == line_columns && too_long_) fail_too_long();
  const char end = peek();
  // A second point is the mark of a dotted pair.
  if (column_ > first && at(first) == '.' && current() == '.') --column_;
  // The first character may be a blank column beyond the text, so the start is held to the text's
  // end; `substr` throws past it.
  const std::optional<float> value =
      decimal_value(text_.substr(std::min(first - 1, count_of(text_)), column_ - first + 1));
  if (!value) fail("This is not a valid number!");
  if (std::abs(*value) >= too_large) fail("This number is too large!");
  ++column_;
  return {*value, end};
}

Number Cursor::number_only() {
  const Number result = number();
  // `number` never leaves the line, so one step back lands on the number's last character.
  give_back();
  return result;
}

std::string_view Cursor::take_text_line() {
  // This goes round `next_line`, so an "M" in the text does not end a recording, and a text line
  // wanted by a macro must lie inside that macro.
  if (!(macros_.playing() ? next_macro_line() : next_stored_line())) fail("A line of text must follow this one!");
  if (too_long_) fail_too_long();
  skip_line();
  return without_trailing_blanks(text_);
}

void Cursor::record_macro(int number) {
  macros_.start_recording(number, spot());
  look_for_macro_end();
}

void Cursor::skip_macro_text() {
  while (macros_.recording()) next_line();
  // The cursor has not moved since the recording ended on this line, so the search finds the same
  // "M". With offset 0 the "M" is one column ahead and the blank after it two.
  skip(*find_macro_end(rest_of_line()) + 2);
}

void Cursor::play_macro(int number) {
  // There is one place to return to, and it must be saved before `skip_line` changes the column.
  held_ = {text_, column_};
  macros_.start_playing(number);
  skip_line();
}

// While a macro plays, the line number reported is that of the command that plays it, but the text
// is the excerpt being read.
void Cursor::report(std::string_view message, int offset) const {
  // The blank after the line is shown as its last column.
  report_error(reporter_, store_[next_line_ - 1], text_, std::min(column_, line_columns) + offset, bar_, message);
}

void Cursor::report_at(Spot spot, std::string_view message) const {
  report_error(reporter_, store_, spot, bar_, message);
}

void Cursor::fail_too_long() const {
  // The mark lands on column 129 from wherever the cursor is: 0 + 129 before the first column, 128
  // + 1 on the last.
  fail(concat("This line is longer than ", line_columns, " characters!"), line_end - std::min(column_, line_columns));
}

void Cursor::warn(std::string_view message, int offset) const {
  report_error(reporter_, store_[next_line_ - 1], text_, column_ + offset, bar_, message, Severity::warning);
}

void Cursor::fail(std::string_view message, int offset) const {
  report(message, offset);
  throw Fatal{};
}

char Cursor::expect(std::string_view choices, std::string_view message) {
  // The character is taken before it is checked, so that the mark stands on it.
  const char c = take();
  if (!is_one_of(c, choices)) fail(message);
  return c;
}

bool Cursor::next_line() {
  if (macros_.playing()) {
    if (next_macro_line()) return true;
    // `next_line_` stands still during a macro, so the line before it is still the one that holds
    // the command.
    read_line(held_.text, store_[next_line_ - 1].too_long);
    text_start_ = {next_line_ - 1, 1};
    column_ = held_.column;
    // A command at the very end of its line leaves nothing to go on with, and the next stored line
    // follows at once.
    if (column_ < line_end) return true;
  }
  at_end_ = !next_stored_line();
  if (macros_.recording()) {
    if (at_end_) fail("Input ended inside a macro!");
    look_for_macro_end();
  }
  return !at_end_;
}

bool Cursor::next_macro_line() {
  const std::optional<Macros::Excerpt> excerpt = macros_.play_line(store_);
  if (!excerpt) return false;
  // Only the last of its lines may end before the stored line does.
  const StoredLine& stored = store_[excerpt->start.line];
  read_line(excerpt->text,
            stored.too_long && excerpt->text.data() + excerpt->text.size() == stored.text.data() + stored.text.size());
  text_start_ = excerpt->start;
  column_ = 0;
  return true;
}

bool Cursor::next_stored_line() {
  if (next_line_ >= store_.size()) return false;
  text_start_ = {next_line_, 1};
  const StoredLine& stored = store_[next_line_++];
  read_line(stored.text, stored.too_long);
  // Must precede the check below, which counts its mark from column 0.
  column_ = 0;
  if (stored.has_control_character) refuse_control_characters();
  return true;
}

/// TeX stops on a NUL or another control character in the texts that it is given; a tab is read as a blank.
void Cursor::refuse_control_characters() const {
  if (text_.starts_with('%')) return;  // a comment goes nowhere
  for (std::size_t position = find_control_character(text_); position != std::string_view::npos;) {
    if (text_[position] != '\t') fail("Illegal control character in input!", static_cast<int>(position) + 1);
    // The result counts from `position + 1`: with tabs at 2 and 5 it is 2, and 2 + 1 + 2 gives 5.
    const std::size_t next = find_control_character(text_.substr(position + 1));
    position = next == std::string_view::npos ? next : position + 1 + next;
  }
}

void Cursor::read_line(std::string_view text, bool too_long) {
  text_ = text;
  too_long_ = too_long;
  // Without this, the tail of a longer line read before would show through.
  columns_.fill(' ');
  text.copy(columns_.data(), columns_.size());
}

void Cursor::look_for_macro_end() {
  const std::optional<int> offset = find_macro_end(rest_of_line());
  if (!offset) return;
  // With the cursor in column 4 and an offset of 3, the "M" is in column 8 and column 9 must be
  // blank.
  if (peek(*offset + 2) != ' ') fail("Improper macro termination!", *offset + 2);
  macros_.end_recording({text_start_.line, column_ + *offset + 1});
}

}  // namespace tov::input
