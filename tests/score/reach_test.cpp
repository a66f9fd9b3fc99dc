#include <gmock/gmock.h>

#include "layout/layout.h"
#include "scan/scan.h"
#include "score/score.h"
#include "support/memory_host.h"
#include "support/piece.h"

namespace tov::test {
namespace {

/// What the systems of one page hold beyond their staves, as the second pass finds it.
layout::WrittenPage first_page_of(const Piece& piece) {
  MemoryHost host;
  Reporter reporter(host);
  input::LineStore store(piece.text(), reporter);
  const scan::Survey survey = scan::scan(store, reporter, {});
  const layout::Layout layout = layout::plan(survey, layout::measure_bars(survey), store, reporter);
  return score::write_score("piece", store, survey, layout, nullptr, reporter).pages.front();
}

struct Reach {
  std::string music;
  float above;  // in interlines, over the top line
  float below;  // under the bottom line
};

// C5 to F5 on a treble staff stand on levels 5 to 8 with their stems down: their heads reach level 9 and their stems
// level -2.
TEST(SystemReach, ComesFromHeadsStemsAndWhatHangsOnThem) {
  const Reach reaches[] = {
      {"c45 d e f /", 0.5, 1},            // as above
      {"c45 d e8 f g a /", 1.5, 1},       // the eighths' heads go up to A5, on level 10
      {"c44 d e f /", 0, 1.5},            // C4 has its stem up and stands on level -2, its head down to -3
      {"c45 of d e f /", 1, 1},           // the fermata is set on level 7, and stands 3 above it
      {"c45 Dp d e f /", 0.5, 4},         // the mark stands 6 under the stem
      {"c45 ( d e ) f /", 1.5, 1},        // the slur's ends are set on levels 6 and 7, and its arc rises 4 over them
      {"c45 ( d e f ) /", 2, 1},          // and here on 6 and 8
      {"h\nAllegro\nc45 d e f /", 6, 1},  // a heading stands on level 16 and is 4 high
  };
  for (const auto& [music, above, below] : reaches) {
    const layout::WrittenPage page = first_page_of({.music = music});
    ASSERT_EQ(page.systems.size(), 1);
    EXPECT_EQ(page.systems[0].above, above) << music;
    EXPECT_EQ(page.systems[0].below, below) << music;
  }
}

TEST(SystemReach, TakesTheBottomStaffBelowAndTheTopStaffAbove) {
  // The bass stands out below, by its C2 on level -4; the treble above, by its F6 on level 15.
  const layout::WrittenPage page =
      first_page_of({.music = "c42 d e f /\nc46 d e f /", .clefs = "bt", .instruments = 1});
  EXPECT_EQ(page.systems[0].above, 4);
  EXPECT_EQ(page.systems[0].below, 2.5);
  EXPECT_THAT(page.staves, testing::ElementsAre(2));
}

}  // namespace
}  // namespace tov::test
