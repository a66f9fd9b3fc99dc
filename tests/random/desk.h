// What all who write a random piece share: the dice, the typist, and whatever earlier symbols have left in force.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/text.h"
#include "random/dice.h"
#include "random/page_plan.h"
#include "random/typist.h"

namespace tov::test::random {

inline constexpr int most_voices = 24;
inline constexpr int octave = 7;  // levels
inline constexpr std::string_view clef_letters = "tttbbbsmanrf01234567";

/// What a voice carries from block to block.
struct VoiceMemory {
  int reference = 29;  // the level from which its next note is reckoned
  std::string open_slurs;
  int most_slurs = 0;  // its share of those that may be open at once
  char open_hairpin = '\0';
  bool may_have_figures = false;  // the bottom voice, and one other of the piece
};

struct StaffMemory {
  VoiceMemory lower;
  VoiceMemory upper;
  bool had_upper = false;  // in its last block
};

struct Desk {
  explicit Desk(unsigned seed) : dice(seed), typist(dice), pages(dice) {}

  void type(std::string_view pattern) { typist.add(dice.spell(pattern)); }
  /// From a level as it is typed on the staff to that as it is printed.
  int levels_moved(int staff) const {
    const int instrument = instrument_of_staff[staff];
    return transpositions[instrument] + (octave_clefs[instrument] ? octave : 0);
  }

  Dice dice;
  Typist typist;
  PagePlan pages;

  bool postscript_slurs = false;
  bool heard = false;  // there is a MIDI command

  int value_in_force = 64;  // of a note without a duration digit
  int key = 0;              // as printed
  int key_shift = 0;        // from a key as it is typed to that
  std::vector<int> instrument_of_staff;
  std::vector<int> original_staves;               // for each staff, its place in the setup data
  std::array<int, most_voices> transpositions{};  // for each instrument, in levels
  std::array<bool, most_voices> octave_clefs{};   // for each instrument: it is printed an octave higher
  std::map<int, int> own_keys;                    // by instrument, in sharps beyond the key
  std::array<StaffMemory, most_voices> staves;
};

inline std::string with_sign(int number) { return concat(number < 0 ? "" : "+", number); }

}  // namespace tov::test::random
