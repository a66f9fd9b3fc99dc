#include "layout/pages.h"

#include <gmock/gmock.h>

#include "support/memory_host.h"

namespace tov::layout {
namespace {

using testing::HasSubstr;

/// Music size 20 and a page of 740 points: 148 interlines.
class PageFit : public testing::Test {
 protected:
  static WrittenPage page_of(int systems, int staves, SystemReach reach, bool has_titles = false) {
    return {std::vector(systems, reach), std::vector(systems, staves), has_titles};
  }

  std::optional<std::vector<Page>> refit(const Page& page, const WrittenPage& written) {
    return refit_pages(survey, std::span(&page, 1), std::span(&written, 1), reporter);
  }

  scan::Survey survey;
  test::MemoryHost host;
  Reporter reporter{host};
};

TEST_F(PageFit, StacksTheStavesWhatTheyHoldAndTheTitles) {
  // Six systems of two staves 12.3 apart: 6 × 16.3 for the staves, 6 × 9 beyond them, 5 × 0.2 between them.
  const Page page = {.systems = 6, .top_glue = 1.5F, .staff_distance = 12.3F};
  EXPECT_NEAR(stacked_height(survey, page, page_of(6, 2, {6, 3})), 97.8 + 54 + 1, 0.001);
  // The title and composer stand 4 interlines over the top staff, and take 6.6 (33 points) and a glue unit (3
  // interlines) times 0.5 above them and 0.4 and 0.2 under them: higher than the first system's own 6.
  survey.title_lines = {.title = true, .composer = true};
  EXPECT_NEAR(stacked_height(survey, page, page_of(6, 2, {6, 3}, true)), 152.8 - 6 + 4 + 6.6 + 3 * 1.1, 0.001);
  // A factor scales the distance.
  const Page wider = {.systems = 6, .top_glue = 1.5F, .staff_distance = 12.3F, .staff_distance_factor = 1.1F};
  EXPECT_NEAR(stacked_height(survey, wider, page_of(6, 2, {6, 3})), 152.8 + 6 * 1.23, 0.001);
}

TEST_F(PageFit, SharesOutAPageThatIsTooFullAgain) {
  // 153.4 interlines of 148, at a glue unit of 5.216. At a unit u the staves take 6 × (4 + 6.714 + 1.071u) and what
  // they hold 54, with 1 between them; over the first, the top glue of 0.5u stands 4 over its top line, which is higher
  // than its own 6 from u = 4 on. That comes to 147.6, which leaves room for the rounding of the printed values, at
  // u = 4.3771.
  const Page page = {.systems = 6, .top_glue = 2.608F, .staff_distance = 12.3F};
  EXPECT_NEAR(stacked_height(survey, page, page_of(6, 2, {6, 3})), 153.408, 0.001);
  const std::optional<std::vector<Page>> pages = refit(page, page_of(6, 2, {6, 3}));
  ASSERT_TRUE(pages);
  EXPECT_NEAR(pages->front().staff_distance, 6.714 + 1.071 * 4.3771, 0.001);
  EXPECT_NEAR(pages->front().top_glue, 0.5 * 4.3771, 0.001);
  EXPECT_EQ(host.console, "");

  // A page that holds its systems is left alone.
  EXPECT_FALSE(refit(page, page_of(6, 2, {4, 3})));
}

TEST_F(PageFit, TellsWhereEvenTheClosestStavesLeaveTooLittleRoom) {
  // Six systems of three staves, at least 4 + 2 × 6.714 + 16 each: only four fit.
  const Page page = {.systems = 6, .top_glue = 1, .staff_distance = 8};
  EXPECT_FALSE(refit(page, page_of(6, 3, {10, 6})));
  EXPECT_THAT(host.console, HasSubstr("  Page 1 cannot hold its 6 systems, even with the staves as close\n"));
  EXPECT_THAT(host.console, HasSubstr("  4 fit there: ask for more pages, or start a page sooner (L with P).\n"));

  // A compact page keeps its staves together whatever it holds, and one with equal spacing closes up.
  WrittenPage compact = page_of(6, 3, {10, 6});
  compact.compact = true;
  EXPECT_FALSE(refit(page, compact));
  WrittenPage closing_up = page_of(6, 3, {10, 6});
  closing_up.closes_up = true;
  EXPECT_FALSE(refit(page, closing_up));
}

}  // namespace
}  // namespace tov::layout
