// Cuts TeX text into tokens, arguments and quantities as TeX does. Every view handed out is a piece of that text.
#pragma once

#include <optional>
#include <string_view>

namespace tov::test {

/// A number with its unit: "-2.5pt", ".5\noteskip", "\barno", "7".
struct Quantity {
  double factor = 1;
  std::string_view unit;  // "pt", a control word, or empty
};

/// A letter with its octave marks, or a plain number of levels above the bottom line.
struct Pitch {
  std::optional<int> level;  // of the letter alone; none for a number
  int octaves = 0;
};

class TexTokens {
 public:
  explicit TexTokens(std::string_view text) : next_(text.data()), end_(text.data() + text.size()) {}

  bool at_end();
  /// The next character outside comments, or '\0' at the end.
  char peek();
  void skip_blanks();
  /// Moves past `keyword`, and any blanks before it, if it comes next.
  bool skip(std::string_view keyword);

  /// One character or control sequence; empty at the end. A control word takes the blanks after it along.
  std::string_view token();
  /// One token, or the inside of a pair of braces. None when the text ends first.
  std::optional<std::string_view> argument();
  /// The characters up to the next blank, brace, separator or control sequence.
  std::string_view run();

  std::optional<double> integer();
  std::optional<double> decimal();
  std::optional<Quantity> count();
  std::optional<Quantity> length();
  std::optional<Pitch> pitch();

 private:
  std::optional<double> digits();
  std::optional<double> unsigned_decimal();
  double sign();

  const char* next_;
  const char* end_;
};

/// "@" counts as a letter: the output has it in names only where it is one.
bool is_control_word(std::string_view token);

}  // namespace tov::test
