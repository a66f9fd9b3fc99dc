/*
 * Checks the TeX that is written at bar lines, at the end of the piece and in the margin before a
 * bar. Short pieces are typeset and a run of consecutive output is looked for, so the order of the
 * commands is tested along with their presence. The tables go to expect_excerpts, whose second
 * argument holds what the rows share, such as clefs, systems or music that comes first. Messages
 * and refusals are checked on an Outcome instead.
 */
#include <gmock/gmock.h>

#include "support/piece.h"

namespace tov::test {
namespace {

using testing::HasSubstr;

// A sign set before \xbar changes that one line: after Rd the next \xbar is plain again. Rr at the
// end of a block and Rl at the start of the next merge into one sign, and an empty block between
// does not lose the Rr. At the very start there is no bar line to change, so the repeat is drawn
// by itself.
TEST(BarLines, TakeTheirLookFromTheNextNoteOrTheBlockBefore) {
  const Excerpt excerpts[] = {
      {"c04 Rl c /", "count 2\n\\setleftrepeat\n\\xbar\n"},
      {"c04 Rdr c /", "count 2\n\\setrightrepeat\n\\xbar\n"},
      {"c04 Rr /\nRl c /", "count 2\n\\setleftrightrepeat\n\\xbar\n"},
      {"c04 Rd /\nc c /", "count 2\n\\setdoublebar\n\\xbar\n\\pnotes{5.66}\\wh c\\en% Bar count 3\n\\xbar\n"},
      {"c04 RD /\nc /", "count 2\n\\setdoubleBAR\n\\xbar\n"},
      {"c04 Rb /\nc /", "count 2\n\\xbar\n"},
      {"c04 Rz c /", "count 2\n\\setzalaligne\n\\xbar\n"},
      {"c04 Rr /\n /\nc /", "count 2\n\\setrightrepeat\n\\xbar\n"},
      {"Rl c04 /", "count 1\n\\advance\\barno-1\\leftrepeat\n\\pnotes"},
  };
  expect_excerpts(excerpts);
}

// Two bars on two systems put the break at their bar line. The left repeat must follow \alaligne
// to stand on the new system, while the right half of Rlr stays before it, on the old one.
TEST(BarLines, ALeftRepeatWaitsForTheNewSystem) {
  const Excerpt excerpts[] = {
      {"c04 Rl c /", "count 2\n\\alaligne\n\\advance\\barno-1\\leftrepeat\n"},
      {"c04 Rlr c /", "count 2\n\\setrightrepeat\n\\alaligne\n\\advance\\barno-1\\leftrepeat\n"},
  };
  expect_excerpts(excerpts, {.systems = 2});
}

TEST(BarLines, AnInvisibleLineCannotEndABlock) {
  const Outcome outcome = run_text(Piece{.music = "c04 Rz /\nc /"}.text());
  // Column 6 is the z. The same sign is accepted in the last block, as EndThePiece shows.
  expect_error(outcome, 6, R"(Illegal symbol with "R" at end of input block:z)");
  EXPECT_EQ(outcome.tex, "");
}

TEST(BarLines, EndThePiece) {
  const Excerpt excerpts[] = {
      {"c04 /", "\\en\\Endpiece\n\\vfill\\eject\\endmuflex\n\\bye\n"},
      {"c04 Rr /", "\\en\\setrightrepeat\\endpiece\n"},
      {"c04 Rd /", "\\en\\setdoublebar\\endpiece\n"},
      {"c04 Rb /", "\\en\\endpiece\n"},
      {"c04 Rz /", "\\en\\setzalaligne\\Endpiece\n"},
      {"c04 V1 c /", "\\en\\endvoltabox\n\\Endpiece\n"},
  };
  expect_excerpts(excerpts);

  // RD is not fatal here: the piece ends as if no sign were given, and the message goes to both
  // the console and the log.
  const Outcome outcome = run_soundly({.music = "c04 RD /"});
  EXPECT_THAT(outcome.tex, HasSubstr("\\en%\n\\Endpiece\n"));
  EXPECT_THAT(outcome.console, HasSubstr("Bar 1\n R? , ? not \"d\",\"r\",or\"b\",\"z\"; rptfq2:D\n"));
  EXPECT_THAT(outcome.log, HasSubstr("rptfq2:D\n"));
}

TEST(BarLines, CarryVoltas) {
  const Excerpt excerpts[] = {
      {"Vb2. Rr c /", "count 3\n\\setrightrepeat\n\\endvoltabox\n\\Setvolta{2.}\\xbar\n"},
      {"Vx c /", "count 3\n\\endvolta\n\\xbar\n\\pnotes{5.66}\\wh c\\en\\Endpiece"},
      {"VxA c /", "count 2\n\\Setvolta1\\xbar\n"},
      {"VxA c /", "\\endvolta\n\\Setvolta{A}\\xbar\n"},
  };
  // These two bars come before each row's music, so the row's own bar is the third and volta 1 is
  // open when it starts.
  expect_excerpts(excerpts, {.music = "c04 /\nV1 c /\n"});
}

TEST(BarMargin, AnnouncesNewClefs) {
  // The small clef is written before the bar line, and \setclef follows it. The first instrument
  // has two staves, so a clef for the third staff must first pass "|" and "&".
  const Excerpt excerpts[] = {
      {"c03 c /\nc04 c /\nc04 Cf c /", "\\znotes|&\\tovclef70\\en\n\\setclef29\\tovnewclefs\n\\xbar\n"},
      {"c03 c /\nc04 C8 c /\nc04 c /", "\\znotes|\\tovclef82\\en\n\\setclef1{60}\\settrebleclefsymbol1\\treblelowoct"},
      {"c03 /\nc04 /\nc04 /\nCa c /\nCb c /\nc /",
       "\\znotes\\tovclef34\\en\n\\setclef1{30}\\znotes|\\tovclef66\\en\n\\setclef1{36}\\tovnewclefs\n"},
      {"c03 /\nc04 /\nCb c03 /", "pt}\\znotes|&\\tovclef66\\en\n\\setclef26\\tovnewclefs\n\\pnotes"},
  };
  expect_excerpts(excerpts, {.clefs = "btt", .instruments = 2});
}

TEST(BarMargin, MovesCentredRestsOutOfAClefsWay) {
  const Excerpt excerpts[] = {
      {"rp Cb c03 /", "\\tovnewclefs\n\\def\\value{11}\\xbar\n"},
      {"rm4 Cb c03 /",
       "count 5\n\\let\\mbrt\\mbrest\\def\\mbrest#1#2#3{\\mbrt{#1}{#2}{11.0}\\global\\let\\mbrest\\mbrt}\\znotes"},
  };
  expect_excerpts(excerpts);
}

// Two bars of quarters leave 200 - 36.9 - 0.8 points for 24.63 elemskips, and a last quarter has 2.83 of them.
TEST(BarMargin, MakesRoomWhereTheSpacingLeavesTooLittle) {
  // The 24.6 points come off the 162.3, and the quarter's 2.83 off the 24.63, which leaves 137.7 /
  // 21.8 = 6.3 points for an elemskip. The quarter then gives 17.9 points, and \hardspace adds the
  // missing 6.7. In the last row X2 is two heads of 6 points.
  const Excerpt excerpts[] = {
      // A head, its stem's 0.5, the clef's 2.3 and a gap of 0.3 are 24.6 points: 24.6 - 2.83 * 137.7 / 21.8.
      {"w200 g44 g g g Cb c43 c c c /", "count 2\n\\hardspace{ 6.7pt}\\znotes"},
      {"g44 g g g Cb c43 c c c /", "count 2\n\\znotes"},
      {"g44 g g g X2 | g g g g /", "\\en\\hardspace{ 12.0pt}% Bar count 2\n"},
  };
  expect_excerpts(excerpts);
}

}  // namespace
}  // namespace tov::test
