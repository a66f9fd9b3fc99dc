#include <gmock/gmock.h>

#include "common/text.h"
#include "support/piece.h"

namespace tov::test {
namespace {

using testing::HasSubstr;

// A notehead is 6 pt wide. With its least gap and an accidental it needs 12 pt, or 13.2 pt if that is big.
TEST(Clearances, AnAccidentalIsBigWhereThereIsRoomAndMakesRoomWhereThereIsNone) {
  const Excerpt excerpts[] = {
      {"w100 c44 ds e f /", R"(\qu c\bigsh d)"},  // a quarter takes 14.4 pt
      {"w100 As c44 ds e f /", R"(\qu c\sh d)"},      {"w100 As Ab c44 ds e f /", R"(\qu c\sh d)"},
      {"w90 c44 ds e f /", R"(\qu c\sh d)"},  // 12.1 pt
      {"w85 c44 ds e f /", R"(\qu c\ast{.36}\sh d)"}, {"w85 c44 dsi e f /", R"(\qu c\qu d)"},
  };
  expect_excerpts(excerpts);
}

// This line leaves 47.7 pt for the 12.31 elemskips of a bar of quarters. So where P points are needed in place of R
// elemskips, the extra space is P (12.31 - R) / (47.7 - P) - R. Between two quarters R is 2.83.
const Piece narrow = {.music = "w85 "};

TEST(Clearances, EverySymbolAsksForItsWidth) {
  const Excerpt excerpts[] = {
      {"c44 d o( e f /", R"(\qu c\ast{.36})"},           // 12 pt
      {"c44 d zfs e f /", R"(\qu c\ast{.36})"},          // 12 pt
      {"Ab c44 ds e f /", R"(\qu c\ast{.80})"},          // 13.2 pt
      {"c44 dsc e f /", R"(\qu c\ast{.98})"},            // 13.68 pt
      {"c44 de e f /", R"(\qu c\ast{1.03})"},            // 13.8 pt
      {"c44 zd d e f /", R"(\qu c\ast{1.03})"},          // 13.8 pt: the second puts a head on the right
      {"c44 ds<.5 e f /", R"(\qu c\ast{1.52})"},         // 15 pt
      {"c44 Ge d e f /", R"(\qu c\ast{2.42})"},          // 17 pt
      {"c44 GAe d e f /", R"(\zcu e}\ast{2.42})"},       // 17 pt
      {"c44 d ? zf ? e f /", R"(\qu c\ast{2.92})"},      // 18 pt
      {"c44 Cs d e f /", R"(\pnotes{2.83}\ast{3.90})"},  // 19.8 pt
      {"c44 G2e fs d e g /", R"(\qu c\ast{6.30})"},      // 23.4 pt
      {"c44s d e f /", R"(\pnotes{2.83}\ast{.63})"},     // 6 pt in place of the bar line's 1 elemskip
      {"c44e ds e f /", R"(\loff{\qu c}\bigsh d)"},      // a head on the left frees its place
  };
  expect_excerpts(excerpts, narrow);
}

TEST(Clearances, AllVoicesShareTheWidestSpaceOfATime) {
  const Excerpt excerpts[] = {
      {"c44 ds e e //\n e44 fsc g g /", R"(\ql c\ast{.98}\sh d\ql d\ql e\ql e\nextvoice\qu e\ast{.98})"},
      {"c44 dsc e e //\n e44 fs g g /", R"(\nextvoice\qu e\ast{.98})"},
      {"c44 ds e f //\n e24 g /", R"(\nextvoice\hu e\sk\ast{.36}\hu g)"},
      {"c44 ds e f //\n e04 /", R"(\nextvoice\wh e\en)"},
  };
  expect_excerpts(excerpts, narrow);
}

TEST(Clearances, AChordGetsItsRoomInAnyVoice) {
  std::string music;
  for (int staff = 0; staff < 16; ++staff) music += "c04 /\n";
  EXPECT_THAT(typeset({.music = concat("w85 ", music, "c44 d zfs e f /"), .clefs = std::string(17, 't')}),
              HasSubstr(R"(&\qu c\ast{.36})"));
}

// The user's points come off the 47.7 before these are shared out.
TEST(Clearances, TheUsersSpaceIsGivenInFull) {
  const Excerpt excerpts[] = {
      {"c44 X1 d e f /", R"(\qu c\ast{1.77}\qu d)"},
      {"c44 X-1 d e f /", R"(\qu c\ast{ -1.4}\qu d)"},
      {"c44 X2p d e f //\n e44 X4p f g g /", R"(\qu e\ast{1.77}\qu f)"},
      {"c44 X1 ds e f /", R"(\qu c\ast{2.92}\sh d)"},  // on top of the accidental's 12 pt
  };
  expect_excerpts(excerpts, narrow);
}

// 83.3 pt for 20.14 elemskips, so an eighth takes 8.3 pt.
const Piece tight_eighths = {.music = "w121 c44 d "};

TEST(Clearances, OnlyAFlagOnTheRightPushesTheNextNote) {
  const Excerpt excerpts[] = {
      {"e8a r f4 | c0 /", R"(\cu e\ast{1.05}\ds)"},
      {"e8al r f4 | c0 /", R"(\cl e\ds)"},
      {"e8 f f4 | c0 /", R"(\qb1e\tbu1\qb1f)"},
  };
  expect_excerpts(excerpts, tight_eighths);
}

TEST(Clearances, TheLastNoteKeepsItsTailOffTheBarLine) {
  const Excerpt excerpts[] = {
      {"e r8 f | c0 /", R"(\hardspace{ 4.1pt})"},       // 12 pt in all
      {"e f8 f | c0 /", R"(\hardspace{ 2.8pt})"},       // 10.8 pt
      {"e r8 flr | c0 /", R"(\hardspace{ 6.1pt})"},     // 13.8 pt
      {"e r8 fl GWg | c0 /", R"(\hardspace{ 9.7pt})"},  // 17 pt
      {"e r8 fl GWg | c0 /", R"(\cl f\gaft{1.5}{\zcu g}\en)"},
      {"e r8 fl | c0 /", "% Bar count 2\n\\xbar"},
  };
  expect_excerpts(excerpts, tight_eighths);
}

}  // namespace
}  // namespace tov::test
