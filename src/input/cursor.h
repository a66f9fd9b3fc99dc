// The reading position in the input: characters, numbers and text lines, with macros played back, and the error report
// for the place that has been reached.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "common/reporter.h"
#include "common/spot.h"
#include "input/line_store.h"
#include "input/macros.h"

namespace tov::input {

struct Number {
  float value = 0;
  char end = ' ';  // the character after it

  int rounded() const { return nearest(value); }
};

/// Every line reads as `line_columns` columns, filled up with blanks, and a blank after them that parts it from the
/// next. Reading on into a column beyond the line's text stops the run, so that nothing typed is lost.
class Cursor {
 public:
  Cursor(const LineStore& store, Reporter& reporter, int first_line = 0)
      : store_(store), reporter_(reporter), next_line_(first_line) {
    columns_.fill(' ');
  }

  /// The next character. After the end of the input it is always a blank.
  char take() { return column_ < line_columns ? columns_[column_++] : take_at_line_end(); }
  /// The next character that is not a blank; none at the end of the input.
  std::optional<char> take_non_blank() {
    const char c = take();
    return c != ' ' ? c : take_after_blanks();
  }
  /// Takes the next character if the line holds `wanted` there.
  bool take_if(char wanted);
  /// Takes characters up to and including a blank.
  void skip_to_blank();
  /// Makes the next `take` return the last character again.
  void give_back() { column_ -= at_end_ || column_ == 0 ? 0 : 1; }

  /// The number whose first character, which may be a sign, has just been taken. Takes the character after it too.
  Number number();
  /// The same, but leaves the character after it to be taken.
  Number number_only();
  /// Takes the whole of the next line as plain text, and gives up the rest of this one.
  std::string_view take_text_line();

  // Within the current line. Columns count from 1, and `column` is that of the character taken last: 0 before the
  // first has been taken.
  int column() const { return column_; }
  char at(int column) const {
    const auto index = static_cast<std::size_t>(column - 1);  // a column before the first is far beyond the last
    return index < line_columns ? columns_[index] : ' ';
  }
  char current() const { return at(column_); }
  char peek(int ahead = 1) const { return at(column_ + ahead); }
  std::string_view line() const { return text_; }
  /// What follows the current column, without trailing blanks.
  std::string_view rest_of_line() const { return text_.substr(std::min(column_, count_of(text_))); }
  void move_to(int column) { column_ = at_end_ ? line_end : std::clamp(column, 0, line_end); }
  void skip(int columns) { move_to(column_ + columns); }
  void skip_line() { column_ = line_end; }

  int next_line_index() const { return next_line_; }
  /// Of the current column, or `offset` columns from it.
  Spot spot(int offset = 0) const { return {text_start_.line, text_start_.column + column_ + offset - 1}; }

  // Macros; the cursor stands on the blank after the command.
  const Macros& macros() const { return macros_; }
  void record_macro(int number);
  void skip_macro_text();
  void play_macro(int number);

  /// The bar that errors are reported in.
  void set_bar(int number) { bar_ = number; }
  int bar() const { return bar_; }
  /// Shows the error report and goes on. The mark stands `offset` columns from the current one.
  void report(std::string_view message, int offset = 0) const;
  /// The same report, for something that the run goes on without.
  void warn(std::string_view message, int offset = 0) const;
  [[noreturn]] void fail(std::string_view message, int offset = 0) const;
  /// The same for a place that has been passed, in this bar.
  void report_at(Spot spot, std::string_view message) const;
  /// Takes a character, which must be one of the choices.
  char expect(std::string_view choices, std::string_view message);

  Reporter& reporter() const { return reporter_; }

 private:
  /// Where the reading goes on after a macro.
  struct Held {
    std::string_view text;
    int column = 0;
  };

  char take_at_line_end();
  std::optional<char> take_after_blanks();
  [[noreturn]] void fail_too_long() const;
  bool next_line();
  void read_line(std::string_view text, bool too_long);
  bool next_macro_line();
  bool next_stored_line();
  void refuse_control_characters() const;
  void look_for_macro_end();

  const LineStore& store_;
  Reporter& reporter_;
  int next_line_;
  std::string_view text_;
  std::array<char, line_columns> columns_;  // the columns of `text_`, filled up with blanks
  Spot text_start_;
  int column_ = line_end;
  bool too_long_ = false;  // the current line has lost columns beyond the last
  bool at_end_ = false;    // a line that is stored after that is still read
  int bar_ = 0;
  Macros macros_;
  Held held_;
};

// Choices for `Cursor::expect`.
inline constexpr std::string_view digits = "0123456789";
inline constexpr std::string_view nonzero_digits = "123456789";
inline constexpr std::string_view digits_and_point = "0123456789.";
inline constexpr std::string_view signs = "+-";

}  // namespace tov::input
