// Which way a stem points.
#pragma once

#include "music/note.h"

namespace tov::music {

/// MusiXTeX draws a stem 3.5 interlines long from the middle of its head, a level more than the length that the beams
/// and marks reckon with. In levels.
inline constexpr int drawn_stem_levels = 7;

/// Where a note stands, as far as its stem cares.
struct StaffPosition {
  int middle_line = treble_clef.middle_line;
  bool shared = false;  // the staff has two voices
  bool upper_voice = false;
  bool bass_middle_up = true;  // in the bass clef, a note on the middle line counts as below it
};

/// The level may be the mean of a beam's notes.
inline Stem stem_for_level(float level, const StaffPosition& where) {
  const float above_middle = level - static_cast<float>(where.middle_line);
  const bool middle_goes_up = where.bass_middle_up && where.middle_line == bass_clef.middle_line;
  return above_middle < (middle_goes_up ? tolerance : -tolerance) ? Stem::up : Stem::down;
}

/// Voices that share a staff point away from each other; a lone voice points towards the middle line.
inline Stem automatic_stem(float level, const StaffPosition& where) {
  if (where.shared) return where.upper_voice ? Stem::up : Stem::down;
  return stem_for_level(level, where);
}

/// The stem of a note outside a beam.
inline Stem stem_of(const Note& note, const StaffPosition& where) {
  return note.forced_stem.value_or(automatic_stem(static_cast<float>(note.level), where));
}

}  // namespace tov::music
