#include "tex/numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

#include "common/numbers.h"

namespace tov::tex {
namespace {

/// The digits of a magnitude with `decimals` places, rounded as `std::to_chars` rounds the exact value.
std::string_view fixed_digits(std::array<char, 64>& buffer, float magnitude, int decimals) {
  char* const begin = buffer.data();
  const std::optional<std::uint64_t> units = exact_units(magnitude, decimals);
  if (!units) {
    return {begin, std::to_chars(begin, begin + buffer.size(), magnitude, std::chars_format::fixed, decimals).ptr};
  }

  const std::uint64_t scale = power_of_ten(decimals);
  char* end = std::to_chars(begin, begin + buffer.size(), *units / scale).ptr;
  if (decimals == 0) return {begin, end};
  *end = '.';
  std::uint64_t fractional = *units % scale;
  for (int place = decimals; place > 0; --place) {
    end[place] = static_cast<char>('0' + fractional % 10);
    fractional /= 10;
  }
  return {begin, end + 1 + decimals};
}

}  // namespace

Fixed tenths(float value) {
  const int rounded = truncated(std::abs(value) * 10 + 0.5F);
  const int width = (value < 0 ? 1 : 0) + (rounded < 10 ? 2 : rounded < 100 ? 3 : 4);
  return fixed(value, 1, width);
}

void append_part(std::string& text, Fixed number) {
  std::array<char, 64> buffer{};
  std::string_view digits = fixed_digits(buffer, std::abs(number.value), number.decimals);
  const std::string_view sign = number.value < 0 ? "-" : "";
  const int blanks = number.width - count_of(sign) - count_of(digits);
  if (blanks > 0) text.append(blanks, ' ');
  if (blanks < 0 && digits.front() == '0') digits.remove_prefix(1);
  append(text, sign, digits);
}

}  // namespace tov::tex
