#include "tex/numbers.h"

#include <array>
#include <charconv>
#include <cmath>

#include "common/numbers.h"

namespace tov::tex {

Fixed tenths(float value) {
  const int rounded = truncated(std::abs(value) * 10 + 0.5F);
  const int width = (value < 0 ? 1 : 0) + (rounded < 10 ? 2 : rounded < 100 ? 3 : 4);
  return fixed(value, 1, width);
}

void append_part(std::string& text, Argument argument) {
  if (argument.value >= 0 && argument.value <= 9) {
    text += static_cast<char>('0' + argument.value);
  } else {
    append(text, '{', argument.value, '}');
  }
}

void append_part(std::string& text, Fixed number) {
  std::array<char, 64> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::abs(number.value),
                                    std::chars_format::fixed, number.decimals);
  std::string_view digits(buffer.data(), result.ptr);
  const std::string_view sign = number.value < 0 ? "-" : "";
  const int blanks = number.width - count_of(sign) - count_of(digits);
  if (blanks > 0) text.append(blanks, ' ');
  if (blanks < 0 && digits.front() == '0') digits.remove_prefix(1);
  append(text, sign, digits);
}

}  // namespace tov::tex
