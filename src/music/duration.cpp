#include "music/duration.h"

#include <algorithm>
#include <array>

#include "common/numbers.h"
#include "common/text.h"

namespace tov::music {
namespace {

/// The digits of the 64th, the 32nd and so on up to the breve.
constexpr std::array value_digits = {6, 3, 1, 8, 4, 2, 0, 9};

}  // namespace

int note_value(int code, Reporter& reporter) {
  const auto* digit = std::ranges::find(value_digits, code == 16 ? 1 : code);
  if (digit == value_digits.end()) {
    reporter.console();
    reporter.fail_on_console(concat("You entered an invalid note-length value: ", code));
  }
  return 1 << (digit - value_digits.begin());
}

int digit_after_whole_bar(int bar_length) {
  const int power = floor_log2(bar_length);
  return power < count_of(value_digits) ? value_digits[power] : -1;
}

std::vector<float> share_out(int duration, std::span<const TupletShare> members) {
  const auto places = std::ssize(members) + std::ranges::count(members, true, &TupletShare::doubled);
  const float share = static_cast<float>(duration) / static_cast<float>(places);
  std::vector<float> lengths;
  bool after_dotted = false;
  for (const TupletShare& member : members) {
    const float factor = member.doubled ? 2.0F : member.dotted ? 1.5F : after_dotted ? 0.5F : 1.0F;
    lengths.push_back(share * factor);
    after_dotted = member.dotted;
  }
  return lengths;
}

}  // namespace tov::music
