/*
 * Checks the TeX of single notes and rests: value, stem, dots, tremolo strokes and the drop of the
 * figures below the staff. Music and expected fragments are paired, and typeset is called directly
 * where a macro file must be present or absent.
 */
#include <gmock/gmock.h>

#include "support/piece.h"

namespace tov::test {
namespace {

using testing::HasSubstr;
using testing::Not;

// The number after \pnotes is the root of half the length in 64ths: a dotted eighth has 12, which
// gives 2.45. After a comma the next note has half the length and the same dots, so c44dd,e lasts
// 28 + 14, and the rests of 16, 4 and 2 fill the bar of 64.
TEST(NoteWriter, NotesShowTheirValueStemAndDots) {
  const Excerpt excerpts[] = {
      {"b44 a c45l cu /", R"(\ql{'b}\qu a\ql c\qu c)"},
      {"c24d d8d e1a /", R"(\hup c\en\pnotes{2.45}\cup d\en\pnotes{1.41}\ccu e)"},
      {"c44dd r1 r2 /", R"(\qupp c)"},
      {"c44dd,e r4 r1 r3 | c04 /", R"(\qupp c\en\pnotes{2.65}\cupp e)"},
      {"c04l /", R"(\wh c)"},
      {"e24d o) r4 /", R"(\hum e{e})"},
      {"e25d o) r4 /", R"(\hlm{'e}e)"},
      {"m4/2/0/0 c94 /", R"(\breve c)"},
      {"m6/2/0/0 c94d /", R"(\brevep c)"},
      {"m3/2/0/0 c04d /", R"(\whp c)"},
  };
  expect_excerpts(excerpts);
}

TEST(NoteWriter, TheMiddleLineOfTheBassClefGoesUpUnlessSwitched) {
  const Excerpt excerpts[] = {{"d23 e /", R"(\hu{'D}\hl E)"}, {"B d23 c /", R"(\hl{'D}\hu C)"}};
  expect_excerpts(excerpts, {.clefs = "b"});
}

TEST(NoteWriter, OnlyShortDottedFlagsNeedTheExtension) {
  const auto tex = [](const std::string& music) { return typeset({.music = music, .meter = "1 4 0 0"}); };
  EXPECT_THAT(tex("c84d r1 /"), Not(HasSubstr("musixpoi")));
  EXPECT_THAT(tex("r1d r3 r8 /"), Not(HasSubstr("musixpoi")));
  EXPECT_THAT(tex("c14d r3 r8 /"), HasSubstr("\\input musixpoi\n"));
}

// Half and longer rests are lifted in pairs of levels, rounded toward zero: +1 gives 0 and -7
// gives -3. The dot of a quarter rest stands at 4 plus the shift, so +7 gives \pt{11}.
TEST(NoteWriter, RestsShowTheirValueHeightAndDots) {
  const Excerpt excerpts[] = {
      {"r4d r8 r2 /", R"(\pt4\qp\en\pnotes{2.00}\ds\en\pnotes{4.00}\hpause\en)"},
      {"r4+1dd r1-6 r2 /", R"(\ppt5\raise1\internote\qp\en\pnotes{1.41}\lower6\internote\qs)"},
      {"r4+7d r8 r2 /", R"(\raise\internote\hbox{\pt{11}}\raise7\internote\qp)"},
      {"r2dd r8b /", R"(\hpausepp\en\pnotes{2.00}\sk\en)"},
      {"r2+1 r2-7 /", R"(\lifthpause0\lifthpause{-3})"},
      {"r2+4d r4 /", R"(\lifthpausep2)"},
      {"r2+2 .r /", R"(\lifthpausep1)"},
      {"r0o+24 /", R"(\liftpause{12})"},
      {"m3434 rpo /", R"(\pause\en)"},
      {"m6/2/0/0 r9 r0 /", R"(\PAuse\en\pnotes{5.66}\pause\en)"},
      {"m8/2/0/0 r9+2d r0 /", R"(\liftPAusep1)"},
  };
  expect_excerpts(excerpts);
}

TEST(NoteWriter, TremoloStrokesComeBeforeTheirNote) {
  const Excerpt excerpts[] = {
      {"f45uT2 c44T c25T3 /", R"(\trrmu8\qu{'f}\trmu{-2}\qu{`c}\en\pnotes{4.00}\Trrrml5\hl{'c})"},
  };
  expect_excerpts(excerpts);
}

// A stem that points down is drawn 7 levels long, so the figures under a half D5 go 5 levels below the staff.
TEST(NoteWriter, FiguresDropBelowTheLowestFiguredNote) {
  // The drop is 35 less the lowest level, but at least 4. Middle c is 29, which gives 6; with its
  // stem down it reaches 22, which gives 13. The a23 has no figure and does not count.
  const Excerpt excerpts[] = {
      {"c24 6 a23 /", R"(\figdrop= 6 )"}, {"c24l 6 c /", R"(\figdrop=13 )"}, {"d25 6 d /", R"(\figdrop= 5 )"},
      {"c04l 6 /", R"(\figdrop= 6 )"},    {"c26 6 c /", R"(\figdrop= 4 )"},
  };
  expect_excerpts(excerpts);
}

}  // namespace
}  // namespace tov::test
