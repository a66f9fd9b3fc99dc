#include "tex/speller.h"

#include <cstdlib>

namespace tov::tex {

void append_with_octave_marks(std::string& text, Pitch pitch) {
  text += '{';
  for (int marks = std::abs(pitch.octave_marks); marks > 0; --marks) text += pitch.octave_marks > 0 ? '\'' : '`';
  text += pitch.letter;
  text += '}';
}

}  // namespace tov::tex
