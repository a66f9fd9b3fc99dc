// What the first pass learns from input that it accepts.
#include <algorithm>
#include <utility>

#include <gmock/gmock.h>

#include "scan/scan.h"
#include "support/piece.h"

namespace tov::test {
namespace {

using scan::Survey;
using testing::ElementsAre;
using testing::FieldsAre;

// Runs only the first pass over the piece's text. The host is declared outside the try block so
// that its console can still be read when the pass gives up.
Survey survey_of(const Piece& piece) {
  MemoryHost host;
  Reporter reporter(host);
  input::LineStore store(piece.text(), reporter);
  try {
    return scan::scan(store, reporter, {});
  } catch (const Fatal&) {
    // After a Fatal there is no Survey to return, so the messages are recorded as a failure and
    // the rethrown exception ends the test.
    ADD_FAILURE() << host.console;
    throw;
  }
}

using Bars = std::vector<std::vector<float>>;

/// A bar's notes voice after voice, in the order typed.
std::vector<music::Slice> as_typed(const scan::SurveyedBar& bar) {
  std::vector<music::Slice> slices = bar.notes.slices;
  // Sorting by the pair keeps each voice together and, inside it, follows the note numbers. It
  // works on a copy because the bar is const.
  std::ranges::sort(slices, {}, [](const music::Slice& slice) { return std::pair(slice.voice, slice.note); });
  return slices;
}

// In a bar's list the voices follow one another with no mark between them; voice_ends_of tells
// where each one stops.
Bars lengths_of(const Survey& survey) {
  Bars bars;
  for (const scan::SurveyedBar& bar : survey.bars) {
    bars.emplace_back();
    for (const music::Slice& slice : as_typed(bar)) bars.back().push_back(slice.length);
  }
  return bars;
}

/// For each voice, the index after its last note.
std::vector<int> voice_ends_of(const scan::SurveyedBar& bar) {
  std::vector<int> ends;
  for (const music::Slice& slice : as_typed(bar)) {
    // Note 0 opens a voice, whose end starts from the end of the voice before and grows by one
    // with each slice: voices of one, two and one notes give 1, 3, 4. So each voice must have its
    // note 0.
    if (slice.note == 0) ends.push_back(ends.empty() ? 0 : ends.back());
    ++ends.back();
  }
  return ends;
}

TEST(Survey, BothPassesCountTheNotesAlike) {
  // Lengths are in 64ths: a quarter is 16 and a bar of 3/4 is 48. The doubly dotted 32nd c3dd
  // would be 3.5 but counts as 3, and so 28 + 4 + 3 + 1 + 12 fill their bar.
  const std::pair<std::string, Bars> cases[] = {
      {"c4 d e f2 g4 /", {{16, 16, 16}, {32, 16}}},
      {"c4d c8 c4 c4dd c1 c3dd c6 c8d /", {{24, 8, 16}, {28, 4, 3, 1, 12}}},
      {"c8.d4 c8,d c1 r4+2 c8 ze .d c8 ,d c1 r8-4.c /", {{12, 4, 8, 4, 4, 16}, {12, 4, 8, 4, 4, 12, 4}}},
      {"c8dd,d c4d c3 c6 /", {{14, 7, 24, 2, 1}}},
      {"c2 ze .d c2 /", {{48}, {16, 32}}},
      {"X:1 c2d X: X:2 c4 c2 X: /", {{48}, {16, 32}}},
      {"rp r r4 r2 r2d r c2d /", {{48}, {48}, {16, 32}, {48}, {48}, {48}}},
      {"r2dx3 d e r /", {{16, 16, 16}, {48}}},
      {"c4 [ .d e8 f ] /", {{24, 8, 8, 8}}},
      {"rp c c4 /", {{48}, {32, 16}}},
      {"cs+4 cs+4+1 c6d-- c6d c6 c6 c8d /", {{16, 16, 1, 1, 1, 1, 12}}},
      {"c4dx3 d e c4dDx3 d c4x2d d c4xT d c4x1 /", {{8, 8, 8, 16, 8}, {12, 4, 8, 8, 16}}},
      {"c2x4ns+2f s ze o. d Dp\n\\relax\\ X1 eF s c4 /", {{8, 8, 16, 16}}},
      {std::string(124, ' ') + "rp /\nc2d /", {{48}, {48}}},
  };
  for (const auto& [music, bars] : cases) {
    const Piece piece = {.music = music, .meter = "3 4 3 4"};
    EXPECT_EQ(lengths_of(survey_of(piece)), bars) << music;
    run_soundly(piece);
  }
}

TEST(Survey, BarsGatherTheirVoices) {
  // The pickup of one beat makes the first bar 16 long, and m3800 makes the third one 24. That
  // third bar is also the one whose third field is true.
  const Survey survey =
      survey_of({.music = "c4 c0 //\nc8 c c2 c /\nr4 rp /\nm3800 c4d /\nc8 c4 /", .clefs = "bt", .pickup = "1"});
  EXPECT_EQ(lengths_of(survey), (Bars{{16, 8, 8, 16}, {64, 32, 32, 64}, {24, 8, 16}}));
  EXPECT_THAT(survey.bars, ElementsAre(FieldsAre(16, testing::_, false, 0, std::nullopt),
                                       FieldsAre(64, testing::_, false, 0, std::nullopt),
                                       FieldsAre(24, testing::_, true, 0, std::nullopt)));
  EXPECT_THAT(voice_ends_of(survey.bars[0]), ElementsAre(1, 3, 4));
  EXPECT_THAT(voice_ends_of(survey.bars[1]), ElementsAre(1, 3, 4));
  EXPECT_THAT(voice_ends_of(survey.bars[2]), ElementsAre(1, 3));
  // The lowest bit is the first staff's. It stays set although the second block gives that staff a
  // single voice.
  EXPECT_EQ(survey.two_voice_staves, 0b01);
}

// Twelve staves of two voices, each of 200 notes in ten bars of twelve sixteenths and eight 32nds: the most notes that
// a block may hold.
TEST(Survey, AFullBlockIsKeptWhole) {
  std::string voice;
  for (int bar = 0; bar < 10; ++bar) voice += "c1 c c c c c c c c c c c c3 c c c c c c c\n";
  std::string music;
  for (int staff = 0; staff < 12; ++staff) music += voice + "//\n" + voice + "/\n";
  const Survey survey = survey_of({.music = music, .clefs = std::string(12, 't')});
  std::vector<int> voice_ends;
  // Each bar takes 20 notes from each of the 24 voices, so the ends run 20, 40 and on to 480. A
  // note lost from one voice would shift each end after it.
  for (int voice = 1; voice <= 24; ++voice) voice_ends.push_back(20 * voice);
  ASSERT_EQ(survey.bars.size(), 10);
  for (const scan::SurveyedBar& bar : survey.bars) EXPECT_EQ(voice_ends_of(bar), voice_ends);
}

// Kept, the pickup would make the first bar 16 long. Instead both bars have the full 32 of 2/4,
// with one half note from each staff.
TEST(Survey, MeterChangeAtTheStartCancelsThePickup) {
  EXPECT_EQ(lengths_of(survey_of({.music = "m2424 c2 c /\nc c /", .clefs = "bt", .pickup = "1"})),
            (Bars{{32, 32}, {32, 32}}));
}

TEST(Survey, SpacesGoToTheBarThatIsBeingRead) {
  // A notehead is 6 points, so the first bar gets 1.5 * 6 - 3 = 6; XS2 and XP4 add nothing. W.5
  // and XB1 come after that bar is full and count for the second, which gets 1 * 6. X9 follows the
  // last full bar and reaches neither.
  const Survey survey = survey_of({"X1.5 c2 X-3p XS2 XP4 c W.5 XB1 /\nc0 X9 /"});
  ASSERT_EQ(survey.bars.size(), 2);
  EXPECT_FLOAT_EQ(survey.bars[0].user_space_points, 6);
  EXPECT_FLOAT_EQ(survey.bars[1].user_space_points, 6);
  EXPECT_EQ(survey.bars[0].minimum_gap_noteheads, std::nullopt);
  EXPECT_EQ(survey.bars[1].minimum_gap_noteheads, 0.5F);
}

TEST(Survey, KeysAreTransposed) {
  // K+1+3 turns the written key 1 into 3, a shift of 2 that later keys get too: -1 becomes 1 and 2
  // becomes 4. The first change stands inside bar 3, the other at the end of bar 4.
  const Survey survey = survey_of({.music = "K+1+3 c0 /\nc c2 K+0-1 c /\nc0 Kn+0+2 c /", .key = 1});
  EXPECT_EQ(survey.opening_key, 3);
  EXPECT_THAT(survey.key_changes, ElementsAre(FieldsAre(3, true, 1), FieldsAre(4, false, 4)));
}

TEST(Survey, MovementsInheritTheirIndentation) {
  // The first M takes the .1 of the piece's opening, and L3 has no M and so no indentation. L4
  // sets .2, which the M after L5 inherits. Mn12t leaves one staff, so the last two lines are a
  // block each and make bars 5 and 6.
  const Survey survey = survey_of({.music = "c0 L2M c L3 c L4P2M+3i.2c c /\nc c c c /\nL5Mn12t c /\nc /",
                                   .clefs = "bt",
                                   .pages = 2,
                                   .systems = 5,
                                   .indentation = ".1"});
  EXPECT_EQ(survey.bars.size(), 6);
  EXPECT_THAT(survey.forced_breaks,
              ElementsAre(FieldsAre(1, 1, std::nullopt, 0.1F, 2), FieldsAre(2, 2, std::nullopt, std::nullopt, 2),
                          FieldsAre(3, 3, 1, 0.2F, 2), FieldsAre(4, 4, std::nullopt, 0.2F, 1)));
}

TEST(Survey, PageSettings) {
  // An inch counts as 72 points, and the result is rounded: 190 mm are 538.6, hence 539, and 10.5
  // inches are 756.
  EXPECT_THAT(survey_of({"w190m h10.5i Acl"}).page_size, FieldsAre(539, 756, -25, -45));
  EXPECT_THAT(survey_of({"Ac4 l500"}).page_size, FieldsAre(500, 745, -24, -24));

  // Each q is the text that belongs to the command on the line above it. Ti is not given, hence
  // the one false.
  const Survey survey = survey_of({"S5P2m16\nTt\nq\nTc\nq\nh+2\nq"});
  EXPECT_EQ(std::tuple(survey.setup.systems, survey.setup.pages, survey.setup.music_size), std::tuple(5, 2, 16));
  EXPECT_THAT(survey.title_lines, FieldsAre(false, true, true));
  EXPECT_TRUE(survey.has_header);
}

TEST(Survey, OptionsOfTheFirstBlockOnly) {
  // In the second block i2 and Ki1 change nothing: the factor stays 0.9 and the one opening key is
  // that of Ki2, stored under index 1. I1.2 is taken from there all the same.
  const Survey survey = survey_of({"Aa1.5i.9S0tpl Ki2+1+2 c /\nc /\nAi2I1.2v Ki1+3+4 ATc /\nc /", "bt"});
  EXPECT_EQ(survey.bar_line_elemskips, 1.5F);
  EXPECT_EQ(survey.first_page_factor, 0.9F);
  EXPECT_EQ(survey.page_factor, 1.2F);
  EXPECT_EQ(survey.staff_sizes[0], scan::StaffSize::normal);
  EXPECT_EQ(survey.staff_sizes[1], scan::StaffSize::tiny);
  EXPECT_THAT(survey.opening_instrument_keys, ElementsAre(FieldsAre(1, 1, 2)));
  EXPECT_TRUE(survey.postscript_slurs && survey.first_page_may_shrink && survey.tuplet_macros);
}

TEST(Survey, LargeEnsembleYieldsToAGivenStaffDistance) {
  EXPECT_TRUE(survey_of({"Ae", "tttttttt"}).large_ensemble);
  EXPECT_FALSE(survey_of({"Ae", "ttttttt"}).large_ensemble);
  EXPECT_FALSE(survey_of({"Ai.9e", "tttttttt"}).large_ensemble);
  EXPECT_FALSE(survey_of({"AeI1", "tttttttt"}).large_ensemble);
}

TEST(Survey, WhichFiguresNeedRoom) {
  EXPECT_TRUE(survey_of({"c0 /\nc 6 /", "bt"}).has_figures);
  EXPECT_FALSE(survey_of({"c0 /\ncx2 6 d /", "bt"}).has_figures);
  // Room and font are told apart: after F a figure still asks for its font but no longer counts
  // for has_figures.
  const Survey survey = survey_of({"F c0 6s /"});
  EXPECT_FALSE(survey.has_figures);
  EXPECT_TRUE(survey.needs_figure_font);
}

}  // namespace
}  // namespace tov::test
