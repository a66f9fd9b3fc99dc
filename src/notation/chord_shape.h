// Where the heads and accidentals of a chord go, so that none of them collide.
#pragma once

#include <optional>
#include <vector>

#include "common/reporter.h"
#include "music/note.h"

namespace tov::notation {

struct HeadShape {
  int level = 0;  // the main note keeps to the stem, so it may change places with the other note of a second
  music::HeadShift shift = music::HeadShift::none;
  std::optional<int> accidental_shift_twentieths;
};

struct ChordShape {
  HeadShape main;
  std::vector<HeadShape> others;  // one for each chord note
  int lowest = 0;
  int highest = 0;
  bool has_head_on_left = false;
  bool has_head_on_right = false;
  int accidental_reach_twentieths = 0;  // how much further left than usual; not above 0 when none has moved
  int refused_shifts = 0;               // too large to be used, which is reported when the chord is written
};

ChordShape shape_chord(const music::Note& note, music::Stem stem);
/// Whether one of the heads is drawn at the level.
bool has_head_at(const ChordShape& shape, int level);

}  // namespace tov::notation
