// The clefs: how the user names them, where they put the middle line, and how TeX numbers them.
#pragma once

#include <array>
#include <optional>

namespace tov::music {

// In levels above the bottom line.
inline constexpr int middle_line_height = 4;
inline constexpr int top_line_height = 8;

struct Clef {
  char letter;
  char digit;
  int middle_line;    // its level
  int tex_number;     // for \setclef
  int symbol_height;  // in levels above the bottom line

  bool is_octave_treble() const { return digit == '8'; }
  bool operator==(const Clef&) const = default;
};

inline constexpr Clef treble_clef = {'t', '0', 35, 0, 2};
inline constexpr Clef bass_clef = {'b', '6', 23, 6, 6};

inline constexpr std::array<Clef, 9> clefs = {{
    treble_clef,
    {'s', '1', 33, 1, 0},  // soprano
    {'m', '2', 31, 2, 2},  // mezzo-soprano
    {'a', '3', 29, 3, 4},  // alto
    {'n', '4', 27, 4, 6},  // tenor
    {'r', '5', 25, 5, 4},  // baritone
    bass_clef,
    {'f', '7', 37, 9, 0},  // French violin
    {'8', '8', 35, 0, 2},  // treble, an octave lower
}};

constexpr std::optional<Clef> clef_named(char name) {
  for (const Clef& clef : clefs) {
    if (name == clef.letter || name == clef.digit) return clef;
  }
  return std::nullopt;
}

}  // namespace tov::music
