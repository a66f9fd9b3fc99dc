// Pitches as MusiXTeX reads them: a letter, with octave marks that count from the pitch before it.
#pragma once

#include <array>
#include <string>
#include <utility>

#include "common/numbers.h"
#include "music/clef.h"
#include "music/pitch.h"

namespace tov::tex {

/// Can be a part of `concat`, `Line::add` and `Document::line`.
struct Pitch {
  int octave_marks = 0;  // negative for octaves down
  char letter = 'c';
  bool blank_before_letter = false;

  /// The form that may follow a control word directly.
  Pitch padded() const { return {octave_marks, letter, true}; }
};

/// Writes the pitch in the manner of `std::to_chars`: returns its end, or null where there is too little room. A short
/// piece that is put together in place and appended at once costs less than its parts would. A call would cost about
/// as much as the writing, so it is always written out where it is used.
[[gnu::always_inline]] constexpr char* to_chars(char* first, char* last, Pitch pitch) {
  const int marks = pitch.octave_marks < 0 ? -pitch.octave_marks : pitch.octave_marks;
  const int length = marks > 0 ? marks + 3 : pitch.blank_before_letter ? 2 : 1;  // with the braces that marks need
  if (last - first < length) return nullptr;
  if (marks == 0) {
    if (pitch.blank_before_letter) *first++ = ' ';
    *first++ = pitch.letter;
    return first;
  }
  *first++ = '{';
  for (int mark = 0; mark < marks; ++mark) *first++ = pitch.octave_marks > 0 ? '\'' : '`';
  *first++ = pitch.letter;
  *first++ = '}';
  return first;
}

/// The braced form, which the octave marks need, with room for as many as there are.
void append_with_octave_marks(std::string& text, Pitch pitch);

inline void append_part(std::string& text, Pitch pitch) {
  std::array<char, 2> room;  // for a letter without octave marks, perhaps after a blank
  if (const char* end = to_chars(room.data(), room.data() + room.size(), pitch)) {
    text.append(room.data(), static_cast<std::size_t>(end - room.data()));
  } else {
    append_with_octave_marks(text, pitch);
  }
}

/// Follows the octave that TeX has last been told. Pitches must reach the output in the order in which they were
/// spelled, each exactly once; so never spell two in the arguments of one call, whose order C++ leaves open.
class Speller {
 public:
  /// TeX forgets the octave at every new voice and notes group.
  void restart() { octave_ = 0; }

  [[nodiscard]] Pitch spell(int level, int middle_line) {
    const bool capital = uses_capitals(middle_line);
    const auto [octaves, step] = divide_down(level - level_of_a, music::steps_per_octave);  // from the a at or below
    const int octave = octaves + (capital ? 2 : 0);
    return {octave - std::exchange(octave_, octave), static_cast<char>((capital ? 'A' : 'a') + step)};
  }

 private:
  static constexpr int level_of_a = music::level_of('a', 3);  // MusiXTeX's "a"; its octaves change between g and a

  /// Capital letters lie two octaves lower, which suits the bass clef.
  static bool uses_capitals(int middle_line) { return middle_line == music::bass_clef.middle_line; }

  int octave_ = 0;
};

}  // namespace tov::tex
