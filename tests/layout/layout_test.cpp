/*
 * Checks how bars are measured and then dealt out to systems and pages, with the spacing that
 * results. Most tests fill a survey by hand, measure its bars and pass both to the planner, which
 * avoids parsing any music; the last test runs whole inputs to see where an excess of systems is
 * reported. Lengths count 64th notes and widths count elemskips. The expected numbers can be
 * worked out from the square root of half the gap between notes, the basic width law seen here.
 */
#include "layout/layout.h"

#include <numeric>
#include <span>

#include <gmock/gmock.h>

#include "layout/bar_width.h"
#include "support/piece.h"

namespace tov::layout {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

// Builds a surveyed bar from the note lengths of each voice. The first voice alone sets the bar's
// length, so it must exist and fill the bar. The sum is rounded because lengths such as 16/3 don't
// add up exactly in floats.
scan::SurveyedBar bar_of(const std::vector<std::vector<float>>& voices) {
  const std::vector<std::span<const float>> lengths(voices.begin(), voices.end());
  return {.length = nearest(std::accumulate(voices[0].begin(), voices[0].end(), 0.0F)),
          .notes = music::order_in_time(lengths)};
}

const scan::SurveyedBar quarters = bar_of({{16, 16, 16, 16}});

TEST(BarWidth, SumsTheRunsOfEqualGaps) {
  // A gap of 16 takes the root of 8, or 2.828, so four quarters take 11.314; the 1 passed beside
  // the bar is added to that. Below, 8, 8 and 32 take 2 + 2 + 4 = 8.
  EXPECT_NEAR(measure(quarters, 1).elemskips, 12.314, 0.001);
  EXPECT_EQ(measure(bar_of({{8, 8, 32}}), 0).elemskips, 8);
  EXPECT_EQ(measure(bar_of({{32}, {8, 8, 8, 8}, {16, 16}}), 0).elemskips, 8);

  // Three against two: gaps of 16/3 at both ends, and between them two of 8/3 that are squeezed to a half.
  const float third = 16.0F / 3;
  const BarWidth mixed = measure(bar_of({{third, third, third}, {8, 8}}), 0);
  EXPECT_NEAR(mixed.elemskips, 2 * 1.633 + 2 * 0.8165, 0.001);
  EXPECT_NEAR(mixed.shortest_gap, third, 0.001);
  EXPECT_EQ(mixed.gaps.size(), 2);
}

// Holds a survey that a test fills with make, changes where needed, and then plans. The helpers
// plan afresh on each call, so a change to the survey between two calls shows in the next result.
class Planning : public testing::Test {
 protected:
  // Replaces the whole survey, so forced breaks, titles and other changes from before are dropped,
  // and a test must make its own changes after this call. Each character of clefs stands for one
  // staff, and the staves together form one instrument.
  void make(int bars, int systems, int pages, const std::string& clefs = "b", const scan::SurveyedBar& bar = quarters) {
    survey = {.setup = {.pages = pages, .systems = systems, .clef_names = clefs}};
    survey.setup.ensemble.add_instrument(count_of(clefs));
    survey.bars.assign(bars, bar);
  }

  std::vector<int> bars_per_system() {
    return each(plan(survey, measure_bars(survey), store, reporter).systems, &System::bars);
  }
  std::vector<int> systems_per_page() {
    return each(plan(survey, measure_bars(survey), store, reporter).pages, &Page::systems);
  }

  // Collects one member from each item, named by a pointer to member, so that a list of systems or
  // pages can be compared as plain numbers.
  static std::vector<int> each(const auto& items, auto field) {
    std::vector<int> values;
    for (const auto& item : items) values.push_back(item.*field);
    return values;
  }

  // The order of declaration matters: the reporter is built on the host and the line store on the
  // reporter.
  test::MemoryHost host;
  Reporter reporter{host};
  input::LineStore store{"1 1 4 4 4 4 0 0 1 1 20 0", reporter};  // where the number of systems is set
  scan::Survey survey;
};

TEST_F(Planning, DealsSystemsOutToPages) {
  // With 0 pages the second number counts bars per system: 30 bars at 4 each need 8 systems, which
  // share one page.
  make(30, 4, 0);
  EXPECT_THAT(systems_per_page(), ElementsAre(8));
  make(30, 10, 3);
  EXPECT_THAT(systems_per_page(), ElementsAre(3, 3, 4));
  // The break starts the second page at the second system, so the first page keeps one, and the
  // other nine are dealt out as 4 and 5.
  survey.forced_breaks = {{.bar = 4, .system = 1, .page = 1, .staves = 1}};
  EXPECT_THAT(systems_per_page(), ElementsAre(1, 4, 5));
  make(3000, 125, 25);
  EXPECT_EQ(systems_per_page(), std::vector(25, 5));
  EXPECT_EQ(bars_per_system(), std::vector(125, 24));
}

TEST_F(Planning, SharesOutThePageHeight) {
  // Free height 148 - 6.6 - 32 - 12 - 4.8 = 92.6 interlines, for 4 staff gaps and 4.95 units of glue.
  make(8, 8, 2, "tt");
  survey.title_lines = {.instrument = true, .title = true};
  survey.first_page_factor = 1.2F;
  const Layout layout = plan(survey, measure_bars(survey), store, reporter);
  // At a glue unit of 8.8525 a staff gap is 2.714 + 1.071 × 8.8525 = 12.195, and 4 × 12.195 + 4.95
  // × 8.8525 fills the 92.6. The distance checked next also counts the staff's own 4 interlines.
  // The factor is kept beside the distance and not multiplied into it.
  EXPECT_NEAR(layout.pages[0].top_glue, 0.5 * 8.8525, 0.001);
  EXPECT_NEAR(layout.pages[0].staff_distance, 12.195 + 4, 0.001);
  EXPECT_EQ(layout.pages[0].staff_distance_factor, 1.2F);
  // Without titles, 99.2 interlines for 3.75 units.
  EXPECT_NEAR(layout.pages[1].staff_distance, 14.491 + 4, 0.001);
}

TEST_F(Planning, DealsBarsOutByWidthAndKeepsToForcedBreaks) {
  make(10, 3, 1);
  survey.setup.indentation = 0.5F;
  // Half of the first line is indentation, so it counts as 0.5 of 2.5 lines: 10 bars give it 2,
  // and 4 to each of the others.
  EXPECT_THAT(bars_per_system(), ElementsAre(2, 4, 4));
  survey.forced_breaks = {{.bar = 0, .system = 0, .staves = 1}, {.bar = 8, .system = 1, .staves = 1}};
  EXPECT_THAT(bars_per_system(), ElementsAre(8, 1, 1));

  // The first system would take all three narrow bars, and leave the last with none.
  make(4, 3, 1, "b", bar_of({{64}}));
  // 64 notes of length 1 take about 45 elemskips against 5.7 for each whole note, so an even share
  // of the width would let the three narrow bars fit in the first system. One bar must be held
  // back for each system still to come.
  survey.bars.back() = bar_of({std::vector<float>(64, 1)});
  EXPECT_THAT(bars_per_system(), ElementsAre(2, 1, 1));
}

TEST_F(Planning, CountsWhatDoesNotStretch) {
  make(4, 1, 1);
  survey.opening_key = 3;
  survey.key_changes = {{.bars_begun = 2, .key = -2}};
  const System system = plan(survey, measure_bars(survey), store, reporter).systems[0];
  // 0.84 + 0.8 + 0.1 + 1.4 + 0.225 + 0.72; and 440.7 points for 4 + 45.255 - 0.5 elemskips.
  EXPECT_EQ(system.fixed_width, 4.085F);
  // The 45.255 is four bars of 11.314, held here as 45.25.
  EXPECT_EQ(system.elastic_elemskips, 45.25F);
  EXPECT_EQ(system.points_per_elemskip, 9.0391F);
  EXPECT_EQ(system.law.exponent, 0);
}

TEST_F(Planning, FlattensTheLawUntilTheShortestNoteFits) {
  const scan::SurveyedBar uneven = bar_of({{32, 16, 2, 2, 2, 2, 2, 2, 2, 2}});
  make(5, 1, 1, "b", uneven);
  const System crowded = plan(survey, measure_bars(survey), store, reporter).systems[0];
  EXPECT_GT(crowded.law.exponent, 0);
  // The law is flattened just far enough to give the shortest note, of length 2, its 7.8 points. A
  // length of 32 keeps the 4 elemskips that the root law gives it, so the room comes out of the
  // spacing around it.
  EXPECT_NEAR(crowded.law.width(2) * crowded.points_per_elemskip, 7.8, 0.01);
  EXPECT_NEAR(crowded.law.width(32), 4, 0.001);

  // A demand made by a single bar flattens the law of the whole system, here to 0.9.
  survey.bars[4].minimum_gap_noteheads = 1;
  EXPECT_EQ(plan(survey, measure_bars(survey), store, reporter).systems[0].law.exponent, 0.9F);
}

TEST(PointsPerElemskip, MayBeNegativeButNeverZero) {
  // The quotient keeps its sign, but a width of 0 gives a small positive value instead, and
  // dividing by 0 elemskips gives that same value.
  EXPECT_EQ(points_per_elemskip(-100, 50), -2);
  EXPECT_GT(points_per_elemskip(0, 50), 0);
  EXPECT_EQ(points_per_elemskip(100, 0), points_per_elemskip(0, 50));
}

TEST_F(Planning, RefusesWhatCannotBeMet) {
  const struct {
    // Systems and pages count from 0 and the messages from 1. A break fails if it leaves too few
    // bars on either side: bar 1 cannot start system 2, since two systems before it need two bars,
    // and bar 3 cannot start system 1, since only one bar is left for two systems. Pages are held
    // to the same rule, with systems in place of bars.
    int bars, systems, pages;
    std::vector<scan::ForcedBreak> breaks;
    std::string message;
  } refusals[] = {
      {4, 0, 0, {}, " When npages=0, must set nsyst=bars/syst, not 0\n"},
      {4, 5, 1, {}, "\n nsyst,ibarcnt: 5 4\n\n\n ERROR in line 1, bar 0 There are more systems than bars.\n"},
      {0, 1, 1, {}, " There are no bars in the input.\n"},
      {4, 2, 3, {}, " npages > nsyst in input.  Please fix the input.\n"},
      {4, 3, 1, {{.bar = 1, .system = 2}}, "line break at line 3.  Please fix the input.\n"},
      {4, 3, 1, {{.bar = 3, .system = 1}}, "line break at line 2.  Please fix the input.\n"},
      {4, 3, 1, {{.bar = 1, .system = 0}}, "line break at line 1.  Please fix the input.\n"},
      {4, 3, 3, {{.bar = 1, .system = 1, .page = 2}}, "page break at line 2.  Please fix the input.\n"},
      {4, 3, 2, {{.bar = 1, .system = 1, .page = 0}}, "page break at line 2.  Please fix the input.\n"},
  };
  for (const auto& [bars, systems, pages, breaks, message] : refusals) {
    make(bars, systems, pages);
    survey.forced_breaks = breaks;
    // Without this, a message left by an earlier row could satisfy the check.
    host.console.clear();
    EXPECT_THROW(plan(survey, measure_bars(survey), store, reporter), Fatal);
    EXPECT_THAT(host.console, HasSubstr(message));
  }
}

/// Two bars a line.
std::string lines_of_music(int lines) {
  std::string music;
  for (int line = 0; line < lines; ++line) music += "c04 | c04 /\n";
  return music;
}

TEST(SystemCount, IsAtMostWhatMusixflxTakes) {
  test::run_soundly({.music = lines_of_music(127), .pages = 43, .systems = 127});

  // The limit is met by three routes, and the fault is shown where the number came from: 128
  // systems asked for outright; 128 bars at one to a system, with 0 pages; and S128 in the music,
  // which overrides the 127 of the setup and is reported on the music line.
  const struct {
    test::Piece piece;
    std::string place;
    int column;
  } refusals[] = {
      {{.music = lines_of_music(128), .pages = 43, .systems = 128}, "line 2, bar 0", 6},
      {{.music = lines_of_music(64), .pages = 0, .systems = 1}, "line 2, bar 0", 3},
      {{.music = "S128 " + lines_of_music(128), .pages = 43, .systems = 127}, "line 6, bar 1", 4},
  };
  const std::string message =
      "MusiXTeX takes at most 127 systems: ask for fewer, with more bars to a system, or split the piece into several "
      "files";
  for (const auto& [piece, place, column] : refusals) {
    const test::Outcome outcome = test::run_text(piece.text());
    EXPECT_THAT(outcome.console, testing::HasSubstr(" ERROR in " + place + ' ' + message + '\n'));
    test::expect_error(outcome, column, message);
  }
}

}  // namespace
}  // namespace tov::layout
