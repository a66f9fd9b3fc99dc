#include "music/duration.h"

#include <algorithm>
#include <array>

#include "common/numbers.h"

namespace tov::music {
namespace {

/// The digits of the 64th, the 32nd and so on up to the breve.
constexpr std::array value_digits = {6, 3, 1, 8, 4, 2, 0, 9};

/// What each code stands for: a digit, or 16 for the sixteenth of a meter; 0 for the codes that stand for no value.
constexpr std::array<int, 17> code_values = [] {
  std::array<int, 17> values{};
  for (int power = 0; power < count_of(value_digits); ++power) values[value_digits[power]] = 1 << power;
  values[16] = values[1];
  return values;
}();

}  // namespace

int note_value(int code) { return code >= 0 && code < count_of(code_values) ? code_values[code] : 0; }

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
