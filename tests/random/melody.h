// Chooses the pitches of one voice, and spells each in one of the ways in which it can be typed.
#pragma once

#include <string>
#include <string_view>

#include "random/desk.h"
#include "random/manuscript.h"

namespace tov::test::random {

struct SpelledHead {
  Head head;
  char letter = 'r';
  std::string octave_digit;
  std::string octave_signs;  // in place of the digit
  std::string accidental;

  /// For a note that has no duration digit.
  std::string pitch() const { return concat(letter, octave_digit, octave_signs); }
};

class Melody {
 public:
  Melody(Desk& desk, int staff, int reference) : desk_(desk), staff_(staff), reference_(reference) {}

  /// Not every kind of note can name every octave by a digit.
  SpelledHead next(int lowest_digit, int highest_digit) {
    return spell(reference_ + step(), lowest_digit, highest_digit);
  }
  SpelledHead next_in_chord();

  int reference() const { return reference_; }

 private:
  int step();
  SpelledHead spell(int level, int lowest_digit, int highest_digit);
  void add_accidental(SpelledHead& spelled);

  Desk& desk_;
  int staff_;
  int reference_;
};

}  // namespace tov::test::random
