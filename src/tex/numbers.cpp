#include "tex/numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

#include "common/numbers.h"

namespace tov::tex {
namespace {

/// The digits of a magnitude with `decimals` places, rounded as `std::to_chars` rounds the exact value. Exact digits
/// are written from the end of `room` backwards, the last decimal first, so that nothing needs to be counted first.
std::string_view fixed_digits(std::array<char, 64>& room, float magnitude, int decimals) {
  char* const last = room.data() + room.size();
  const std::optional<std::uint64_t> exact = exact_units(magnitude, decimals);
  if (!exact) return {room.data(), std::to_chars(room.data(), last, magnitude, std::chars_format::fixed, decimals).ptr};

  std::uint64_t units = *exact;
  char* first = last;
  for (int place = 0; place < decimals; ++place) {
    *--first = static_cast<char>('0' + units % 10);
    units /= 10;
  }
  if (decimals > 0) *--first = '.';
  do {
    *--first = static_cast<char>('0' + units % 10);
    units /= 10;
  } while (units != 0);
  return {first, last};
}

}  // namespace

Fixed tenths(float value) {
  const int rounded = truncated(std::abs(value) * 10 + 0.5F);
  const int width = (value < 0 ? 1 : 0) + (rounded < 10 ? 2 : rounded < 100 ? 3 : 4);
  return fixed(value, 1, width);
}

void append_part(std::string& text, Fixed number) {
  std::array<char, 64> room;  // for any float with a few decimals
  std::string_view digits = fixed_digits(room, std::abs(number.value), number.decimals);
  const bool negative = number.value < 0;
  const int blanks = number.width - (negative ? 1 : 0) - count_of(digits);
  if (blanks > 0) text.append(static_cast<std::size_t>(blanks), ' ');
  if (blanks < 0 && digits.front() == '0') digits.remove_prefix(1);
  if (negative) text += '-';
  text += digits;
}

}  // namespace tov::tex
