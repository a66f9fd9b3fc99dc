#include "tex/speller.h"

#include <cstdlib>
#include <utility>

#include "common/numbers.h"
#include "music/clef.h"
#include "music/pitch.h"

namespace tov::tex {
namespace {

constexpr int level_of_a = music::level_of('a', 3);  // MusiXTeX's "a"; its octaves change between g and a

/// Capital letters lie two octaves lower, which suits the bass clef.
bool uses_capitals(int middle_line) { return middle_line == music::bass_clef.middle_line; }

}  // namespace

void append_with_octave_marks(std::string& text, Pitch pitch) {
  text += '{';
  for (int marks = std::abs(pitch.octave_marks); marks > 0; --marks) text += pitch.octave_marks > 0 ? '\'' : '`';
  text += pitch.letter;
  text += '}';
}

Pitch Speller::spell(int level, int middle_line) {
  const bool capital = uses_capitals(middle_line);
  const int step = modulo(level - level_of_a, music::steps_per_octave);
  const int octave = (level - level_of_a - step) / music::steps_per_octave + (capital ? 2 : 0);
  return {octave - std::exchange(octave_, octave), static_cast<char>((capital ? 'A' : 'a') + step)};
}

}  // namespace tov::tex
