/*
 * Turns a figure's text into TeX macros, one row at a time. Stack takes characters off the front
 * of the text, so a row's writer sees only what follows and takes whatever else belongs to its
 * row. write_figure puts a move back before the stack and an equal move forward after it, which
 * leaves the line where it began.
 */
#include "notation/figure_writer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "common/text.h"
#include "tex/numbers.h"

namespace tov::notation {
namespace {

constexpr int row_levels = 4;
constexpr float negligible_steps = 0.0001F;

struct LineMacros {
  std::string_view figure;
  std::string_view continuation;
};

// Indexed by the figure line, which must be 0 or 1.
constexpr std::array<LineMacros, 2> line_macros = {{{"\\Figu", "\\Cont"}, {"\\Figt", "\\Cott"}}};

struct AccidentalSign {
  char typed;
  std::string_view alone;
  std::string_view before_digit;
};

// The sharp must stay first, since write_accidental gets it by front().
constexpr std::array<AccidentalSign, 3> accidental_signs = {{
    {'#', "\\sharpfig", "\\fsmsh"},
    {'-', "\\flatfig", "\\fsmfl"},
    {'n', "\\natfig", "\\fsmna"},
}};

/// Writes the rows of a figure from the top down, using up its text.
class Stack {
 public:
  Stack(tex::Line& line, const LineMacros& macros, const music::Figure& figure)
      : line_(line), macros_(macros), text_(figure.text), drop_(-figure.raise_levels) {}

  /// Returns the drop of the lowest row.
  int write() {
    // Set anew before each row, because the loop adds row_levels even after the last one. The text
    // "64" without a raise has rows at 0 and 4 and returns 4; a "_" row prints nothing but still
    // counts.
    int lowest = drop_;
    for (; !text_.empty(); drop_ += row_levels) {
      lowest = drop_;
      write_row(take());
    }
    return lowest;
  }

 private:
  void write_row(char first) {
    const auto* sign = std::ranges::find(accidental_signs, first, &AccidentalSign::typed);
    if (sign != accidental_signs.end()) {
      write_accidental(*sign);
    } else if (first == '0') {
      write_continuation();
    } else if (first != '_') {
      write_digit(first);
    }
  }

  void write_accidental(const AccidentalSign& sign) {
    // The sign goes one level higher than its row, and the character after it shares that row:
    // "#6" becomes \fsmsh at drop_ - 1 and 6 at drop_.
    line_.add(macros_.figure, tex::arg(drop_ - 1), '{', text_.empty() ? sign.alone : sign.before_digit, '}');
    if (text_.empty()) return;
    // TeX can print neither "_" nor "#" as it stands.
    const char digit = take();
    if (digit == '#') {
      line_.add(macros_.figure, tex::arg(drop_ - 1), '{', accidental_signs.front().alone, '}');
    } else if (digit != '_') {
      line_.add(macros_.figure, tex::arg(drop_), '{', digit, '}');
    }
  }

  void write_continuation() {
    std::string steps = take_digits();
    // The colon ends the length, so that digits after it start a row of their own: "02.5:6" gives
    // a continuation of 2.5 and then a 6, while "026" gives one of 26.
    if (skip('.')) append(steps, '.', take_digits());
    skip(':');
    line_.add(macros_.continuation, tex::arg(drop_), '{', steps, '}');
  }

  void write_digit(char digit) {
    line_.add(macros_.figure, tex::arg(drop_), '{');
    const bool is_letter = is_one_of(digit, "sx");  // which TeX would read as part of the font's name
    if (!is_letter && skip('s')) line_.add("\\ligfont");
    line_.add(digit, '}');
  }

  char take() {
    const char first = text_.front();
    text_.remove_prefix(1);
    return first;
  }

  std::string take_digits() {
    std::string digits;
    while (!text_.empty() && is_digit(text_.front())) digits += take();
    return digits;
  }

  bool skip(char expected) {
    const bool found = text_.starts_with(expected);
    if (found) take();
    return found;
  }

  tex::Line& line_;
  const LineMacros& macros_;
  std::string_view text_;
  int drop_;  // of the row, in levels
};

void move_by(tex::Line& line, float steps) {
  if (std::abs(steps) > negligible_steps) line.add("\\off{", tex::fixed(steps, 2), "\\noteskip}");
}

}  // namespace

int write_figure(tex::Line& line, const music::Figure& figure, int figure_line, float steps_back) {
  if (figure.drop_change != 0) line.add("\\global\\advance\\figdrop", figure.drop_change);
  move_by(line, -steps_back);
  const int lowest = Stack(line, line_macros[figure_line], figure).write();
  move_by(line, steps_back);
  // The rows count from the drop after its change, so adding the change makes the result count
  // from the drop before it.
  return lowest + figure.drop_change;
}

}  // namespace tov::notation
