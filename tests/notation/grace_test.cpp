/*
 * Checks the TeX written for grace notes. Pairs of music and expected output go through
 * expect_excerpts, many of them fragments that begin in the middle of a TeX group. Where pitches
 * matter, the output is read back with read_tex, which makes the test independent of how octave
 * marks are spelt. The last tests fill the 24 beam numbers and exceed the greatest distance.
 */
#include <gmock/gmock.h>

#include "common/text.h"
#include "support/piece.h"
#include "support/tex_reader.h"

namespace tov::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// X1 adds 6 points to the usual distance of 8, which makes \shlft{14}.
TEST(Graces, OneNoteIsSetOffToTheLeft) {
  const Excerpt excerpts[] = {
      {"Gd4 c04 /", R"(\shlft8{\zcu d}\wh c)"},
      {"Gm0d4 c04 /", R"(\shlft6{\zqu d})"},
      {"Gm2lX1ds5 c05 /", R"(\shlft{14}{\bigsh{'d}\zccl d})"},
      {"Gxm3dff4 c04 /", R"(\shlft8{\bigdfl d\grcu d\off{-\noteskip}})"},
  };
  expect_excerpts(excerpts);
}

TEST(Graces, SeveralNotesShareAFittedBeam) {
  const Excerpt excerpts[] = {
      {"G2m2X0.2d4 e c04 /", R"(\settiny\off{-13.2pt}\ibbu0d5\zqb0d\off{6.0pt}\tbu0\zqb0e\off{7.2pt}\resetsize)"},
      {"G3lgf4 f es c04 /", R"(\settiny\off{-20.4pt}\ibl0g{-4}\bigfl g\zqb0g\off{6.0pt}\zqb0f)"
                            R"(\off{8.4pt}\tbl0\bigsh e\zqb0e\off{6.0pt}\resetsize)"},
      {"G2m0g4 c4 c04 /", R"(\ibu0f{-9}\zqb0g)"},
  };
  expect_excerpts(excerpts);
}

TEST(Graces, AfterANoteTheyStandCloseToItOrToWhatFollows) {
  const Excerpt excerpts[] = {
      {"c04 GAd /", R"(\wh c\gaft{1.5}{\zcu d}\en)"},
      {"c24 GAd6 e24 /", R"(\hu c\gaft{1.5}{\zcu{''d}}\advance\transpose14)"},
      {"c04 G2Ads e /", R"(\wh c\settiny\off{11.0pt}\bsk\ibu0d5\bigsh d\zqb0d\off{6.0pt}\tbu0\zqb0e)"
                        R"(\off{-17.0pt}\sk\resetsize)"},
      {"c24 GWd e2 /", R"(\shlft8{\zcu d}\hu e)"},
      {"c05 GWd /", R"(\znotes\shlft8{\zcu{'d}}\en)"},
  };
  expect_excerpts(excerpts);
}

TEST(Graces, AreSlurredToOrFromTheirNote) {
  const Excerpt in_fonts[] = {
      {"Gsd4 c24 c /", R"(\shlft8{\islurd0d\zcu d}\tslur0c)"},
      {"Gsd5 c25 c /", R"(\zcu d}\ts0c{-.6})"},
      {"Gsd5 c05 /", R"(\zcu d}\tslur0c)"},
      {"G2sld5 e c25 s c s /", R"(\isluru1d\zqb0d)"},
      {"Gsd4 r2 r /", R"(\zcu d}\tslur0d\hpause)"},
      {"r2 GsAd4 r /", R"(\islurd0g\hpause)"},
      {"c04 GsAd /", R"(\islurd0c\wh c\gaft{1.5}{\zcu d\tslur0d})"},
      {"c25 G2Wsd e c2 s | c0 s /", R"(\tbu0\tslur0e\zqb0e)"},
      {"c25 G2Wsd e c2 s | c0 s /", R"(\isluru1c)"},
  };
  expect_excerpts(in_fonts);

  // The music of the first pair also stands in the list above, where its slur ends at -.6 instead
  // of -.8.
  const Excerpt in_postscript[] = {
      {"Gsd5 c25 c /", R"(\isd0{'d}{-.8}\zcu d}\ts0c{-.8})"},
      {"Gsld5 c25 c /", R"(\isu0{'d}{-.3}\zcl d}\tslur0c)"},
      {"G2sd5 e c25 c /", R"(\isd0d{-.3}\zqb0d)"},
  };
  expect_excerpts(in_postscript, {.music = "Ap\n"});
}

TEST(Graces, LeaveFarApartNotesInTheirOctaves) {
  for (const char* clef : {"t", "b"}) {
    const Outcome outcome =
        run_soundly({.music = "Gsc7 c42 GAsgs6 c42 G2Asc5 c1 c47 GWc1 c44 G2sWd6 d2 /", .clefs = clef});
    const TexReading reading = read_tex(outcome.tex);
    // Levels count seven to an octave with middle c at 29, so c2 is 15 and c7 is 50, under either
    // clef.
    EXPECT_THAT(reading.heads.at(0)[0], ElementsAre(15, 15, 50, 29));
    EXPECT_THAT(reading.grace_heads.at(0)[0], ElementsAre(50, 47, 36, 8, 8, 44, 16));
  }
}

TEST(Graces, TakeAnotherBeamNumberWhileTheTopOfTwentyFourVoicesHasIt) {
  Piece piece = {.clefs = std::string(24, 't')};
  for (int staff = 1; staff < 24; ++staff) piece.music += "r0 /\n";
  piece.music += "c84 G2d e c c4 c2 /";
  // The note e occurs in the grace group alone, so this shows that group's beam to be number 23.
  EXPECT_THAT(typeset(piece), HasSubstr(R"(\tbu{23}\zqb{23}e)"));
}

TEST(Graces, AreRefusedWhileEveryBeamNumberIsInUse) {
  Piece piece = {.music = "c84d G2d e c1 r4 r2 /", .clefs = std::string(24, 't')};
  for (int staff = 1; staff < 24; ++staff) piece.music += "\nc84d c1 r4 r2 /";
  const Outcome outcome = run_text(piece.text());
  expect_error(outcome, 12, "You defined the twentyfifth beam, one too many");
}

TEST(Graces, OneNoteStandsAtMost99PointsAway) {
  // By the 6 points to a unit, X16 alone asks for 96, and the usual 8 brings it to 104.
  const Rejection rejections[] = {{"GX16d4 c04 /", 8, "Call Dr. Kel if you really want grace note group > 99 pt"}};
  expect_rejections(rejections);
}

}  // namespace
}  // namespace tov::test
