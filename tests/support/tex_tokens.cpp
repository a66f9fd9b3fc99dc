/*
 * Reads TeX text with a single cursor that only moves forward. Nearly all reading goes through
 * at_end or peek, which step over comments first, so the cursor may move even when nothing is
 * taken. The number readers build on sign and digits, and count, length and pitch build on those.
 * A read that fails does not put the cursor back: a caller that wants to try another form must
 * allow for a sign or digits already taken.
 */
#include "support/tex_tokens.h"

#include <algorithm>

namespace tov::test {
namespace {

// Small letters run from a = 27 to g = 33, which puts c at 29; capitals lie two octaves lower,
// from A = 13 to G = 19.
constexpr int level_of_lower_a = 27;
constexpr int level_of_upper_a = 13;

bool is_blank(char c) { return c == ' ' || c == '\n'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '@'; }
bool ends_run(char c) { return is_blank(c) || std::string_view("\\{}%&|").find(c) != std::string_view::npos; }

std::optional<int> level_of(char letter) {
  if (letter >= 'a' && letter <= 'g') return level_of_lower_a + (letter - 'a');
  if (letter >= 'A' && letter <= 'G') return level_of_upper_a + (letter - 'A');
  return std::nullopt;
}

}  // namespace

bool is_control_word(std::string_view token) { return token.size() > 1 && token[0] == '\\' && is_letter(token[1]); }

// A comment takes its line end and the blanks that start the next line with it.
bool TexTokens::at_end() {
  while (next_ != end_ && *next_ == '%') {
    next_ = std::find(next_, end_, '\n');
    if (next_ != end_) ++next_;
    while (next_ != end_ && *next_ == ' ') ++next_;
  }
  return next_ == end_;
}

char TexTokens::peek() { return at_end() ? '\0' : *next_; }

void TexTokens::skip_blanks() {
  while (is_blank(peek())) ++next_;
}

bool TexTokens::skip(std::string_view keyword) {
  skip_blanks();
  if (!std::string_view(next_, end_).starts_with(keyword)) return false;
  next_ += keyword.size();
  return true;
}

std::string_view TexTokens::token() {
  if (at_end()) return {next_, next_};
  const char* start = next_++;
  // The condition itself takes the character after the backslash. So "\%" is one token of two
  // characters and starts no comment, while a backslash that ends the text stands alone.
  if (*start != '\\' || next_ == end_ || !is_letter(*next_++)) return {start, next_};
  while (next_ != end_ && is_letter(*next_)) ++next_;
  const std::string_view word(start, next_);
  skip_blanks();
  return word;
}

std::optional<std::string_view> TexTokens::argument() {
  skip_blanks();
  if (at_end() || *next_ == '}') return std::nullopt;
  if (*next_ != '{') return token();
  const char* start = ++next_;
  // From "{a{b}c}x" this returns "a{b}c" and leaves the cursor at x. Braces in comments do not
  // count, as at_end passes over them, but the view still contains the comment.
  for (int depth = 1; !at_end();) {
    const char c = *next_++;
    // Skips the escaped character, so that "\{" and "\}" leave the depth alone.
    if (c == '\\' && next_ != end_) ++next_;
    if (c == '{') ++depth;
    if (c == '}' && --depth == 0) return std::string_view(start, next_ - 1);
  }
  return std::nullopt;
}

std::string_view TexTokens::run() {
  const char* start = next_;
  next_ = std::find_if(next_, end_, ends_run);
  return {start, next_};
}

double TexTokens::sign() {
  double direction = 1;
  while (skip("-")) direction = -direction;
  return direction;
}

std::optional<double> TexTokens::digits() {
  if (!is_digit(peek())) return std::nullopt;
  double value = 0;
  while (is_digit(peek())) value = 10 * value + (*next_++ - '0');
  return value;
}

std::optional<double> TexTokens::unsigned_decimal() {
  std::optional<double> value = digits();
  // ".5" has no digits before the point and starts from 0, "2." stays 2, and a lone "." gives no
  // number.
  if (peek() != '.') return value;
  ++next_;
  for (double place = 0.1; is_digit(peek()); place /= 10) value = value.value_or(0) + place * (*next_++ - '0');
  return value;
}

std::optional<double> TexTokens::integer() {
  const double direction = sign();
  const std::optional<double> size = digits();
  return size ? std::optional(direction * *size) : std::nullopt;
}

std::optional<double> TexTokens::decimal() {
  const double direction = sign();
  const std::optional<double> size = unsigned_decimal();
  return size ? std::optional(direction * *size) : std::nullopt;
}

std::optional<Quantity> TexTokens::count() {
  skip_blanks();
  // A bare control word counts once. A sign in front of it is not accepted here, unlike in
  // length().
  if (peek() == '\\') return Quantity{1, token()};
  const std::optional<double> value = integer();
  return value ? std::optional(Quantity{*value, {}}) : std::nullopt;
}

std::optional<Quantity> TexTokens::length() {
  const double direction = sign();
  const std::optional<double> size = unsigned_decimal();
  // ".5\noteskip" has the factor 0.5, and "-\noteskip" has -1. A number with neither a control
  // word nor "pt" is refused.
  if (peek() == '\\') return Quantity{direction * size.value_or(1), token()};
  if (size && skip("pt")) return Quantity{direction * *size, "pt"};
  return std::nullopt;
}

std::optional<Pitch> TexTokens::pitch() {
  Pitch pitch;
  const bool braced = peek() == '{';  // a slur at a system break has a second pair of braces
  if (braced) ++next_;
  for (; peek() == '\'' || peek() == '`'; ++next_) pitch.octaves += *next_ == '`' ? -1 : 1;
  pitch.level = level_of(peek());
  // "'c" gives level 29 and one octave up. A plain number is read only to pass over it, leaving
  // the level empty, and octave marks before a number are an error.
  if (pitch.level) {
    ++next_;
  } else if (pitch.octaves != 0 || !integer()) {
    return std::nullopt;
  }
  if (braced && !skip("}")) return std::nullopt;
  return pitch;
}

}  // namespace tov::test
