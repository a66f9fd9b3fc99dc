#include "tex/numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "common/numbers.h"

namespace tov::tex {
namespace {

/// A float times a power of ten up to this one is exact in a double, so the digits are rounded only once.
constexpr int most_exact_decimals = 6;
/// Below it, the scaled magnitude counts in a 64-bit integer.
constexpr double greatest_scaled = 1e18;

/// The digits of a magnitude with `decimals` places, rounded to the nearest and a tie to even, as `std::to_chars`
/// rounds the exact value. A tie can only come from a binary fraction that stops at the place after the last.
std::string_view fixed_digits(std::array<char, 64>& buffer, float magnitude, int decimals) {
  char* const begin = buffer.data();
  std::uint64_t scale = 1;
  for (int place = 0; place < decimals; ++place) scale *= 10;
  const double scaled = static_cast<double>(magnitude) * static_cast<double>(scale);
  if (decimals > most_exact_decimals || !(scaled < greatest_scaled)) {
    return {begin, std::to_chars(begin, begin + buffer.size(), magnitude, std::chars_format::fixed, decimals).ptr};
  }

  std::uint64_t units = static_cast<std::uint64_t>(scaled);
  const double fraction = scaled - static_cast<double>(units);
  if (fraction > 0.5 || (fraction == 0.5 && units % 2 == 1)) ++units;

  char* end = std::to_chars(begin, begin + buffer.size(), units / scale).ptr;
  if (decimals == 0) return {begin, end};
  *end = '.';
  std::uint64_t fractional = units % scale;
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
