/*
 * Checks how a straight beam is laid over a row of stemmed notes. A helper turns bare levels into
 * notes and gives them to a BeamFitter made anew for each call, so no case depends on another. One
 * test looks at the median slope alone, the other at the final line, which starts from that median
 * and is then changed for limits and for short or long stems.
 */
#include "notation/beam_fit.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "music/clef.h"

namespace tov::notation {
namespace {

using music::Stem;

/// Eighths on a treble staff, one elemskip apart.
BeamFit fit(const std::vector<int>& levels, Stem stem, float slope_scale, Sloping sloping = Sloping::median_or_refit) {
  std::vector<StemmedNote> notes;
  for (const int level : levels) {
    // The index serves as the position: size() is read before the note is added, so the first
    // stands at 0 and the next at 1.
    notes.push_back({static_cast<float>(notes.size()), level, 1, music::treble_clef.middle_line});
  }
  return BeamFitter().fit(notes, stem, sloping, slope_scale);
}

TEST(BeamFit, TakesTheMedianOfThePairwiseSlopes) {
  const struct {
    std::vector<int> levels;
    float median;
  } cases[] = {
      {{30}, 0},
      {{30, 33, 34}, 2},             // 1 2 3
      {{30, 30, 36}, 0},             // 0 0 0 3 6: a level pair counts three times
      {{30, 31, 33, 36}, 2},         // 1 1.5 2 2 2.5 3
      {{30, 30, 31, 32}, .5F},       // 0 0 0 .5 .67 1 1 1
      {{30, 36, 32, 29}, -1 / 3.F},  // -4 -3.5 -3 -.33 1 6: the flatter of the middle two
      {{29, 32, 36, 30}, 1 / 3.F},   // -6 -1 .33 3 3.5 4
      {{30, 31, 34, 27}, -1},        // -7 -2 -1 1 2 3: the sum decides
      {{27, 34, 31, 30}, 1},
  };
  for (const auto& [levels, median] : cases) {
    EXPECT_FLOAT_EQ(fit(levels, Stem::up, 4).median_slope, median) << testing::PrintToString(levels);
  }
}

// The line takes half the notes' slope times slope_scale: 1 * 4 / 2 is 2 for 30, 31, 32. For 34,
// 30 the same sum gives -4 * 7 / 2 = -14, which is cut to -9.
TEST(BeamFit, LaysTheLineAlongTheNotes) {
  const struct {
    std::string what;
    BeamFit fit;
    int level;
    int slope;
  } cases[] = {
      {"level notes", fit({31, 31, 31}, Stem::up, 4), 31, 0},
      {"half as steep as the notes", fit({30, 31, 32}, Stem::up, 4), 31, 2},
      {"no steeper than 9", fit({34, 30}, Stem::up, 7), 33, -9},
      {"the shortest stem is lengthened", fit({30, 30, 36, 30}, Stem::up, 4), 34, 0},
      {"the same downwards", fit({40, 40, 34, 40}, Stem::down, 4), 36, 0},
      {"long stems are fitted again", fit({29, 29, 29, 41}, Stem::up, 4), 34, 7},
      {"but not when horizontal", fit({29, 29, 29, 41}, Stem::up, 4, Sloping::horizontal), 39, 0},
      {"both ends far from the staff", fit({22, 24}, Stem::up, 4), 28, 0},
      {"one end far from it", fit({26, 30}, Stem::up, 4), 28, 4},
      {"a lone note far from it", fit({50}, Stem::down, 4), 42, 0},
  };
  for (const auto& [what, fitted, level, slope] : cases) {
    EXPECT_EQ(fitted.line.level, level) << what;
    EXPECT_EQ(fitted.line.slope, slope) << what;
  }
}

}  // namespace
}  // namespace tov::notation
