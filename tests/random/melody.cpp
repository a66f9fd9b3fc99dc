/*
 * Walks from one pitch to the next by random steps and turns each level into a letter with an
 * octave digit or octave signs. All of it goes through spell(), which clamps the level and makes
 * it the new reference, so every head, chord notes included, is measured from the one before it.
 */
#include "random/melody.h"

#include <algorithm>
#include <cstdlib>

namespace tov::test::random {
namespace {

constexpr int lowest_level = 1;
constexpr int highest_level = 88;
// These leave room for any accidental, and for a MIDI transposition by an octave.
constexpr int lowest_heard_level = 4;
constexpr int highest_heard_level = 59;

// Rounds down even below zero, so -1 by 7 gives -1, where "/" gives 0.
int divide_down(int number, int divisor) { return (number - modulo(number, divisor)) / divisor; }

}  // namespace

SpelledHead Melody::next_in_chord() {
  return spell(reference_ + desk_.dice.pick({-4, -2, -1, 0, 1, 1, 2, 2, 3, 7}), 1, 8);
}

/// Notes are often repeated, so that there are ties and accidentals that still hold.
int Melody::step() {
  Dice& dice = desk_.dice;
  if (dice.wants(Feature::leaps)) return dice.one_in(4) ? dice.between(-40, 40) : dice.between(-10, 10);
  return dice.one_in(4) ? 0 : dice.between(-3, 3);
}

SpelledHead Melody::spell(int level, int lowest_digit, int highest_digit) {
  level = desk_.heard ? std::clamp(level, lowest_heard_level, highest_heard_level)
                      : std::clamp(level, lowest_level, highest_level);
  // With nothing moved, middle C at 29 gives 28, which is letter "c" and digit 4.
  const int above_lowest_c = level - desk_.levels_moved(staff_) - 1;
  const int digit = divide_down(above_lowest_c, octave);
  // This needs the old reference. Up to three levels either way take no sign; from 29, level 33
  // takes one "+" and 25 one "-".
  const int octaves_away = divide_down(level - reference_ + 3, octave);
  reference_ = level;

  SpelledHead spelled = {.head = {level}, .letter = "cdefgab"[modulo(above_lowest_c, octave)]};
  if (digit >= lowest_digit && digit <= highest_digit && desk_.dice.one_in(octaves_away == 0 ? 6 : 2)) {
    spelled.octave_digit = concat(digit);
  } else {
    spelled.octave_signs.assign(std::abs(octaves_away), octaves_away < 0 ? '-' : '+');
  }
  if (desk_.dice.wants(Feature::accidentals)) add_accidental(spelled);
  return spelled;
}

void Melody::add_accidental(SpelledHead& spelled) {
  constexpr std::array names = {"ff", "f", "n", "s", "ss"};
  const int semitones = desk_.dice.pick({-2, -1, -1, 0, 0, 1, 1, 2});
  spelled.head.accidental = semitones;
  spelled.accidental = names[semitones + 2];
}

}  // namespace tov::test::random
