/*
 * Checks the level and sideways shift of dynamics, texts and hairpins in the TeX written for short
 * pieces. Hairpins come in two kinds, from a font or, with the option "Ap", from PostScript; both
 * are opened at one note and closed at another, so their number and level have to agree across the
 * notes between. One test also reads the console and the log for a warning.
 */
#include <gmock/gmock.h>

#include "common/text.h"
#include "support/piece.h"

namespace tov::test {
namespace {

using testing::HasSubstr;

// The user's numbers are added to the automatic place: for g it is -4 and .4, so "+14-1.5" gives
// 10 and -1.1.
TEST(Dynamics, StandBelowTheStaffTheHeadsAndTheStem) {
  const Excerpt excerpts[] = {
      {"b24u Dff b /", R"(\tovdyn{-5}0\ff)"},
      {"g24 Dp g /", R"(\tovdyn{-4}{.4}\p\)"},
      {"c24 Dmf c /", R"(\tovdyn{-8}0\mf)"},
      {"g24 zc4 Dsfz g /", R"(\tovdyn{-8}{.4}\sfz)"},
      {"b24 Dp b /", R"(\tovdyn{-7}{-.5}\p\)"},
      {"b04 Df /", R"(\tovdyn{-5}0\f\)"},
      {"r2+6 Dp r /", R"(\tovdyn{-4}0\p\)"},
      {"g24 Dpp+14-1.5 g /", R"(\tovdyn{10}{-1.1}\pp)"},
      {"g24 Dp Dmf g /", R"(\tovdyn{-4}{.4}\p\tovdyn{-4}0\mf)"},
      {"c84 Df c c4 c2 /", R"(\tovdyn{-8}0\f\)"},
      {"b84 Df b b4 b2 /", R"(\tovdyn{-8}{-.5}\f\)"},
  };
  expect_excerpts(excerpts);
}

// The blank before the closing quote is dropped, and a music size of 16 calls for \normtype in
// place of \medtype.
TEST(Dynamics, TextsAreSetInTheSizeOfTheMusic) {
  EXPECT_THAT(typeset({R"(g04 D"molto dolce "-1+2 /)"}), HasSubstr(R"(\txtdyn{-6}{2.0}{\medtype\it molto dolce})"));
  EXPECT_THAT(typeset({.music = R"(g04 D"dim." /)", .music_size = 16}), HasSubstr(R"({\normtype\it dim.})"));
}

// The last argument is the room made: a hairpin starts .7 after a \p and ends 1.6 before an \ff,
// and two that meet give way by .3 each. Beside a quoted text it stays 0.
TEST(Dynamics, FontHairpinsMakeRoomForTheirNeighbours) {
  const Excerpt excerpts[] = {
      {"b24u D< bu D< /", R"(\hpstrt10\hu{'b}\hpcend1{-3}0)"},
      {"c24 D>+3 g24 D>+1 /", R"(\hpdend1{-5}0)"},
      {"g24 Dp D< g D< Dff /", R"(\p\hpstrt1{.7}\hu g\hpcend1{-3}{-1.6}\tovdyn{-4}0\ff)"},
      {"g44 D< g D< D> g2 D> /", R"(\hpcend1{-3}{-.3}\hpstrt1{.3})"},
      {R"(g24 D"a" D< g D< D"b" /)", R"(\hpstrt10\hu g\hpcend1{-3}0)"},
      {"c04 //\ng24 D< g D< /", R"(\hpstrt20)"},
  };
  expect_excerpts(excerpts);
}

/// A system is as wide as the page: two full bars of eighths alone on one take some 440 pt, among six 150 pt.
TEST(Dynamics, AFontHairpinBeyondTheFontsLongestIsCutShortWithAWarning) {
  const std::string two_bars = "c84 D< d e f g a b c | d e f g a b c d D< /";
  const std::string warning = "Font hairpin cut short at 192 pt; option \"Ap\" gives PostScript hairpins";
  const struct {
    Piece piece;
    bool warned;
  } cases[] = {
      {{two_bars}, true},
      {{two_bars + "\nc0 /\nc0 /"}, true},
      {{concat(two_bars, '\n', two_bars, '\n', two_bars)}, false},
      {{"c84 d e f g a b c | d e f g D< a b c d D< /"}, false},
      {{.music = two_bars, .systems = 2}, true},  // what stands on the second system is all drawn
      {{"Ap " + two_bars}, false},
  };
  // The limit of 192 pt lies between the two widths, so the same two bars are warned of when alone
  // and not when they share a system with four more.
  for (const auto& [piece, warned] : cases) {
    const Outcome outcome = run_soundly(piece);
    const std::string report = concat("\n WARNING in line 6, bar 2 ", warning);
    EXPECT_EQ(outcome.console.find(report) != std::string::npos, warned) << piece.music;
    EXPECT_EQ(outcome.log.find(report) != std::string::npos, warned) << piece.music;
  }
}

// \Icresc stands before the first note but carries the level found by the end, so both macros show
// the same -3. \Tcresc closes a decrescendo too.
TEST(Dynamics, PostScriptHairpinsGetTheirLevelAtTheEnd) {
  const Excerpt excerpts[] = {
      {"b24u D< bu D< /", R"(\Icresc1{-3}{1.2}\hu{'b}\Tcresc1{-3}{1.2})"},
      {"g04 D>+7 /\ng0 | g /\nc04 D>-1 /", R"(\Idecresc11{1.2})"},
      {"g04 D>+7 /\ng0 | g /\nc04 D>-1 /", R"(\Tcresc1{-7}{1.2})"},
      {"b24 D< b /", R"(\Icresc1{-6}0)"},  // never ended
      {"c04 D< | c D< //\ng04 D> | g D> D< /", R"(\Tcresc2{-3}{.5}\Icresc1{-3}{1.9})"},
  };
  expect_excerpts(excerpts, {.music = "Ap\n"});
}

/// A second voice's number changes when a lower staff gains one, but its hairpin goes on, and the newcomer has its own.
TEST(Dynamics, HairpinsStayWithTheirStaffAndVoice) {
  const Piece frame = {.music = "c0 /\nc0 //\nc0 D< /\n", .clefs = "bt"};
  const std::string bass_gains_voice = "c0 //\nc2 D> c D> /\nc0 //\nc0 D< /";
  const Excerpt font_excerpts[] = {
      {"c0 //\nc0 /\nc0 //\nc0 D< /", R"(&\wh c\nextvoice\hpcend3{-6}0\wh c)"},
      {bass_gains_voice, R"(\nextvoice\hpstrt10\hu{''C}\hpdend1{-3}0\hu C&\wh c\nextvoice\hpcend3{-6}0)"},
  };
  // With the bass's new voice the treble's second voice becomes the fourth, yet its hairpin closes
  // with the 3 it was opened with, and the newcomer takes 1.
  expect_excerpts(font_excerpts, frame);

  const Excerpt postscript_excerpts[] = {
      {bass_gains_voice, R"(\nextvoice\Icresc1{-6}{1.2}\wh c)"},
      {bass_gains_voice, R"(\Idecresc2{-3}{1.2}\hu{''C}\Tcresc2{-3}{1.2})"},
      {bass_gains_voice, R"(&\wh c\nextvoice\Tcresc1{-6}{1.2})"},
  };
  expect_excerpts(postscript_excerpts, {.music = "Ap " + frame.music, .clefs = "bt"});
}

}  // namespace
}  // namespace tov::test
