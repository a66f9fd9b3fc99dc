#include "tex/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

#include "common/numbers.h"

namespace tov::tex {
namespace {

/// Writes the digits of a magnitude with `decimals` places so that they end at `last`, rounded as `std::to_chars`
/// rounds the exact value, and returns where they start. Exact digits are written backwards, the last decimal first,
/// so that nothing needs to be counted first.
char* write_fixed_digits(char* last, float magnitude, int decimals) {
  const std::optional<std::uint64_t> exact = exact_units(magnitude, decimals);
  if (!exact) {
    std::array<char, 64> digits;  // for any float with a few decimals
    char* end =
        std::to_chars(digits.data(), digits.data() + digits.size(), magnitude, std::chars_format::fixed, decimals).ptr;
    return std::copy_backward(digits.data(), end, last);
  }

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
  return first;
}

}  // namespace

Fixed tenths(float value) {
  const int rounded = truncated(std::abs(value) * 10 + 0.5F);
  const int width = (value < 0 ? 1 : 0) + (rounded < 10 ? 2 : rounded < 100 ? 3 : 4);
  return fixed(value, 1, width);
}

/// The sign and the blanks are written before the digits, so that the whole number is appended at once.
void append_part(std::string& text, Fixed number) {
  std::array<char, 80> room;  // for any float with a few decimals, and the sign and blanks before it
  char* const last = room.data() + room.size();
  char* first = write_fixed_digits(last, std::abs(number.value), number.decimals);
  const bool negative = number.value < 0;
  int blanks = number.width - (negative ? 1 : 0) - static_cast<int>(last - first);
  if (blanks < 0 && *first == '0') ++first;
  if (negative) *--first = '-';
  for (; blanks > 0 && first > room.data(); --blanks) *--first = ' ';
  if (blanks > 0) text.append(static_cast<std::size_t>(blanks), ' ');  // a field wider than the room
  text.append(first, static_cast<std::size_t>(last - first));
}

}  // namespace tov::tex
