/*
 * Writes bar numbers one after another on an open line, and tracks the column to start a new line
 * before one would pass the width.
 */
#include "common/progress.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "common/numbers.h"
#include "common/text.h"

namespace tov {

void Progress::bar(int number) {
  constexpr std::string_view label = "  Bar ";
  // Eleven characters hold the longest int, a minus sign and ten digits.
  std::array<char, label.size() + 11> room;  // for the label and any int
  char* const digits = std::copy(label.begin(), label.end(), room.data());
  const std::string_view entry(room.data(), std::to_chars(digits, room.data() + room.size(), number).ptr);
  // "  Bar 7" takes 7 columns, so eleven such entries fill 77 and a twelfth starts a new line.
  if (column_ + count_of(entry) > line_width) {
    reporter_.both();
    column_ = 0;
  }
  reporter_.continue_line(entry);
  column_ += count_of(entry);
}

void Progress::multibar_rest(int first_number, int bars) {
  reporter_.both();
  reporter_.both(concat(" Multibar rest, bars", Padded{first_number, 4}, '-', Padded{first_number + bars - 1, 4}));
  // The message has ended its line, so the next number starts at the left edge.
  column_ = 0;
}

}  // namespace tov
