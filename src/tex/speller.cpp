/*
 * Grows the string by the most that a braced pitch needs, lets `to_chars` write in place, then
 * trims to the end it returns.
 */
#include "tex/speller.h"

#include <cstdlib>

namespace tov::tex {

void append_with_octave_marks(std::string& text, Pitch pitch) {
  const std::size_t start = text.size();
  text.resize(start + static_cast<std::size_t>(std::abs(pitch.octave_marks)) + 3);
  char* const first = text.data() + start;
  text.resize(start + static_cast<std::size_t>(to_chars(first, text.data() + text.size(), pitch) - first));
}

}  // namespace tov::tex
