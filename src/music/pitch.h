// Levels, accidentals and stems. A level is a diatonic step, seven to the octave; middle C is 29.
#pragma once

#include <cstdint>
#include <optional>

#include "common/numbers.h"

namespace tov::music {

inline constexpr int steps_per_octave = 7;
inline constexpr int middle_c = 29;
inline constexpr int lowest_level = 1;
inline constexpr int highest_level = 88;

constexpr bool is_note_letter(char c) { return c >= 'a' && c <= 'g'; }

/// Of a letter from a to g. Octaves start at C, so A and B are the top of theirs.
constexpr int level_of(char letter, int octave) {
  const int steps_from_c = letter >= 'c' ? letter - 'c' : letter - 'a' + 5;
  return steps_per_octave * octave + steps_from_c + 1;
}

/// The octave of `level` that lies within three steps of `reference`.
constexpr int nearest_octave(int level, int reference) {
  return reference - 3 + modulo(level - reference + 3, steps_per_octave);
}

enum class Alteration : std::uint8_t { none, flat, sharp, natural, double_flat, double_sharp };

constexpr int semitones(Alteration alteration) {
  switch (alteration) {
    case Alteration::flat: return -1;
    case Alteration::sharp: return 1;
    case Alteration::double_flat: return -2;
    case Alteration::double_sharp: return 2;
    default: return 0;
  }
}

/// Accidentals are shifted in twentieths of a notehead width.
inline constexpr int notehead_twentieths = 20;

/// A sharp, flat or natural, and how the user wants it printed.
struct Accidental {
  Alteration alteration = Alteration::none;
  bool cautionary = false;
  bool midi_only = false;                // changes the sound but is not printed
  bool shift_adds_to_automatic = false;  // in a chord
  std::optional<int> raise_levels;
  std::optional<int> shift_twentieths;  // of a notehead width, negative to the left

  bool present() const { return alteration != Alteration::none; }
  bool printed() const { return present() && !midi_only; }
};

enum class Stem : std::uint8_t { up, down };

constexpr Stem opposite(Stem stem) { return stem == Stem::up ? Stem::down : Stem::up; }

/// 1 for up, -1 for down.
constexpr int direction(Stem stem) { return stem == Stem::up ? 1 : -1; }

}  // namespace tov::music
