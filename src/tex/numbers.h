// Numbers as TeX arguments. Each of these can be a part of `concat`, `Line::add` and `Document::line`.
#pragma once

#include <array>
#include <charconv>
#include <string>
#include <system_error>

#include "common/text.h"

namespace tov::tex {

struct Argument {
  int value;

  /// Whether it stands as it is, without braces.
  constexpr bool is_digit() const { return value >= 0 && value <= 9; }
  constexpr char digit() const { return static_cast<char>('0' + value); }
};

/// One digit as it stands, any other integer in braces.
constexpr Argument arg(int value) { return {value}; }

struct Fixed {
  float value;
  int decimals;
  int width;
};

/// Right-justified in at least `width` characters. The 0 before the point is written only where there is room for it.
constexpr Fixed fixed(float value, int decimals, int width = 0) { return {value, decimals, width}; }

/// With one decimal, as short as it can be: .4, -1.6, 12.5.
Fixed tenths(float value);

/// Writes the argument in the manner of `std::to_chars`: returns its end, or null where there is too little room.
inline char* to_chars(char* first, char* last, Argument argument) {
  if (argument.is_digit()) {
    if (first == last) return nullptr;
    *first = argument.digit();
    return first + 1;
  }
  if (last - first < 2) return nullptr;
  *first = '{';
  const auto [end, error] = std::to_chars(first + 1, last - 1, argument.value);
  if (error != std::errc{}) return nullptr;
  *end = '}';
  return end + 1;
}

inline void append_part(std::string& text, Argument argument) {
  std::array<char, 13> room;  // for any int in braces
  text.append(room.data(),
              static_cast<std::size_t>(to_chars(room.data(), room.data() + room.size(), argument) - room.data()));
}
void append_part(std::string& text, Fixed number);

}  // namespace tov::tex
