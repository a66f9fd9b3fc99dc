// How long notes last, in 64ths of a whole note. Both passes count by these rules.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "common/numbers.h"

namespace tov::music {

inline constexpr int eighth = 8;
inline constexpr int quarter = 16;
inline constexpr int half = 32;
inline constexpr int whole = 64;
inline constexpr int breve = 128;

/// The duration that a digit of the input (or 16, in a meter) stands for; 0 for any other code.
int note_value(int code);

/// The digit that stays in force after a rest of a whole bar; -1 for a bar of two breves or more.
int digit_after_whole_bar(int bar_length);

/// Fractions of a 64th are dropped at each dot.
constexpr int with_dots(int value, int dots) {
  const int dotted = dots > 0 ? value * 3 / 2 : value;
  return dots > 1 ? dotted * 7 / 6 : dotted;
}

constexpr int dots_of(int duration) {
  if (is_power_of_two(duration)) return 0;
  return 2 * duration > 3 << floor_log2(duration) ? 2 : 1;
}

/// Two notes joined by "." (three to one) or "," (two to one).
enum class Pair : std::uint8_t { dotted, halved };

constexpr int first_of_pair(Pair pair, int written) { return pair == Pair::dotted ? written * 3 / 2 : written; }
constexpr int second_of_pair(Pair pair, int first) { return pair == Pair::dotted ? first / 3 : first / 2; }

/// What changes a member's equal share of its x-tuplet.
struct TupletShare {
  bool doubled = false;  // fills two places
  bool dotted = false;   // takes half of the next member's share

  int places() const { return doubled ? 2 : 1; }
};

/// The time that each member of an x-tuplet takes.
std::vector<float> share_out(int duration, std::span<const TupletShare> members);

}  // namespace tov::music
