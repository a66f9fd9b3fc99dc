#include "common/text.h"

#include <array>
#include <charconv>

namespace tov {

void append_part(std::string& text, Padded number) {
  std::array<char, 12> digits{};
  const auto length = std::to_chars(digits.data(), digits.data() + digits.size(), number.value).ptr - digits.data();
  if (length < number.width) text.append(number.width - length, ' ');
  text.append(digits.data(), length);
}

std::string roomy_text() {
  constexpr std::size_t room = 1 << 18;
  std::string text;
  text.reserve(room);
  return text;
}

}  // namespace tov
