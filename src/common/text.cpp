/*
 * Writes padded integers, and makes control characters visible while plain stretches are copied
 * whole.
 */
#include "common/text.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace tov {

void append_part(std::string& text, Padded number) {
  std::array<char, 12> digits{};
  const auto length = std::to_chars(digits.data(), digits.data() + digits.size(), number.value).ptr - digits.data();
  // 7 in a field of 4 gets three blanks; a width of 0 never adds one.
  if (length < number.width) text.append(number.width - length, ' ');
  text.append(digits.data(), length);
}

void append_visible(std::string& text, std::string_view part) {
  constexpr char delete_character = '\x7f';
  while (!part.empty()) {
    // The characters up to the next control character go as they are, at once.
    const std::size_t plain = std::min(find_control_character(part), part.size());
    text.append(part.substr(0, plain));
    if (plain == part.size()) return;
    const char c = part[plain];
    if (c == '\n') {
      text += c;
    } else {
      text += '^';
      // Adding '@' turns 27, the escape, into 91, which is '['. A delete would leave ASCII that
      // way, hence its '?'.
      text += c == delete_character ? '?' : static_cast<char>(c + '@');
    }
    part.remove_prefix(plain + 1);
  }
}

int visible_width(std::string_view text, int length) {
  int width = length;
  // A control character takes two columns, the caret and its letter, so it adds one to the length.
  for (const char c : text.substr(0, static_cast<std::size_t>(length))) width += is_control_character(c) ? 1 : 0;
  return width;
}

std::string roomy_text() {
  constexpr std::size_t room = 1 << 18;
  std::string text;
  text.reserve(room);
  return text;
}

}  // namespace tov
