// The left edge of a chord, against which its accidentals are set down one by one.
#pragma once

#include <optional>
#include <vector>

#include "music/pitch.h"

namespace tov::notation {

/// Horizontal distances are in notehead widths from the left edge of the heads, and negative to the left.
class ChordOutline {
 public:
  /// Where an accidental comes to rest.
  struct Fit {
    float shift = 0;
    std::optional<int> pushed_by;  // the rank of the accidental that it then touches
  };

  /// Only the column of heads.
  ChordOutline();

  /// A head on the left of the stem. These come before any accidental.
  void add_left_head(int level);

  /// The least move to the left that clears all that has been added.
  Fit fit(music::Alteration alteration, int level) const;
  void add_accidental(music::Alteration alteration, int level, float shift, int rank);

 private:
  /// Holds from its level up to that of the next.
  struct Stretch {
    float x = 0;
    float level = 0;
    std::optional<int> rank = std::nullopt;  // of the accidental whose edge this is
  };

  int last_stretch_below(float level, int from) const;

  std::vector<Stretch> stretches_;
};

}  // namespace tov::notation
