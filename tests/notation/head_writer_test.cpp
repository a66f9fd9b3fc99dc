/*
 * Checks how heads are written together with what hangs on them: chord notes, accidentals, dots,
 * arpeggios and breath marks. Music is typeset and searched for TeX fragments, and the absence of
 * a macro is tested as well as its presence. Order matters in these fragments, since chord heads,
 * accidentals and shifts come before the main note that carries the stem. The last test reads the
 * levels back, because octave accents written for one symbol also act on the next.
 */
#include <string>

#include <gmock/gmock.h>

#include "support/piece.h"
#include "support/tex_reader.h"

namespace tov::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// In a second the stem may go to the other head: d44 with zc is typed with d as its main note, but
// the stem is written at c and d becomes the head on the right.
TEST(ChordNotes, LookLikeTheirMainNote) {
  const Excerpt excerpts[] = {
      {"c44 ze zg r r2 /", R"(\zq e\zq g\qu c)"},
      {"c24d zee r4 /", R"(\lhp e\hup c)"},
      {"c24dd zer r8 /", R"(\rhpp e\hupp c)"},
      {"c04 za4 /", R"(\zw{'a}\wh{`c})"},
      {"d44 zc r r2 /", R"(\rq d\qu c)"},
      {"c45 zd r r2 /", R"(\lq{'c}\ql d)"},
      {"c04x3 ze d e /", R"(\zh{'e}\hu c)"},
      {"c04x3 d e zg /", R"(\zh g\hu e)"},
      {"c04x3d ze d zf e /", R"(\zhp{'e}\hup c)"},
      {"c04x3d ze d zf e /", R"(\zq f\qu d)"},
      {"c44x3F ze d r4 r2 /", R"(\zqp e)"},
      {"c24xT ze g r2 /", R"(\zh e)"},
      {"c24dxT g+ ze r4 /", R"(\zhp)"},
  };
  expect_excerpts(excerpts);
  EXPECT_THAT(typeset({.music = "c94 zer /", .meter = "4 2 4 2"}), HasSubstr(R"(\zbreve e\breve c)"));
  EXPECT_THAT(typeset({.music = "c94d ze zg /", .meter = "6 2 6 2"}), HasSubstr(R"(\zbrevep e\zbrevep g\brevep c)"));
  // The meter has to hold the note: a breve is 4 halves, and two dots add 2 and 1, which makes
  // 7/2.
  EXPECT_THAT(typeset({.music = "c94dd ze /", .meter = "7 2 7 2"}), HasSubstr(R"(\zbrevepp e\brevepp c)"));
  EXPECT_THAT(typeset({.music = "c94x3 ze d e /", .meter = "4 2 4 2"}), HasSubstr(R"(\zw{'e}\wh c)"));
}

// A typed shift counts from the head. The sharp of c24s-3+.25 goes three levels below c, to the g
// written `g, and the head then needs 'c to return to its own octave.
TEST(Accidentals, TakeTheirFormsAndShifts) {
  const Excerpt excerpts[] = {
      {"r2 c24ff /", R"(\bigdfl c\hu c)"},
      {"r2 c24sc /", R"(\bigcsh c\hu c)"},
      {"r2 c24n<1 /", R"(\loffset{1.00}{\bigna c}\hu c)"},
      {"r2 c24s-3+.25 /", R"(\roffset{.25}{\bigsh{`g}}\hu{'c})"},
      {"r2 c24se /", R"(\loffset{1.00}{\bigsh c}\loff{\hu c})"},
      {"r2 b23s zdf /", R"(\bigfl d\zh d\loffset{.80}{\sh b}\hu b)"},
      {"As r2 c24 zessc /", R"(\cdsh e\zh e\hu c)"},
      {"r2 d24 zcs /", R"(\bigsh c\rh d\hu c)"},
      {"r2 c24 zes<5.35 /", R"(\loffset{5.35}{\bigsh e})"},
      {"r2 c24si zefi /", R"(\hpause\zh e\hu c)"},
  };
  expect_excerpts(excerpts);
}

TEST(Accidentals, KeepTheTypedShiftWhenTheSumIsTooLarge) {
  const Outcome outcome = run_soundly({.music = "r2 d24f zbsA<5 /"});
  const std::string warning = "WARNING: auto-generated accidental shift too big for TOV, ignoring\n";
  EXPECT_THAT(outcome.log, HasSubstr(warning));
  // The first and the last match are at the same place, so the warning is logged exactly once.
  EXPECT_EQ(outcome.log.find(warning), outcome.log.rfind(warning));
  EXPECT_THAT(outcome.tex, HasSubstr(R"(\loffset{5.00}{\bigsh b})"));
}

/// There are too many orders of eight to try them all.
TEST(Accidentals, AChordPlacesAtMostSevenByItself) {
  // The main note counts too: its sharp and the seven in the chord make eight, and the error
  // points to column 37, at the c of the last one.
  const Rejection eight_accidentals[] = {
      {"c03s zds3 zes3 zfs3 zgs3 zas3 zbs3 zcs4 /", 37,
       R"(A chord can have at most 7 accidentals unless "Ao" sets their order)"},
  };
  expect_rejections(eight_accidentals);
  run_soundly({"c03sAo zds3 zes3 zfs3 zgs3 zas3 zbs3 zcs4 /"});
}

// The redefinition of \C@Point must precede the head, whose macro draws the dot. A typed shift is
// added to the automatic one: for zgd+.5+1 the height is -2.0 + .5 = -1.5. The digit after the
// shifts is 0 for one dot and 1 for two.
TEST(DotShifts, PrecedeTheirHead) {
  const Excerpt excerpts[] = {
      {"c24d+1.5-.5 r4 /", R"(\makeatletter\def\C@Point#1#2{\TOVpt{1.5}{-.5}0}\makeatother\hup c)"},
      {"c24dd zed-1 r8 /", R"(\TOVpt{-1.0}{.0}1}\makeatother\zhpp e\hupp c)"},
      {"Ad e24d r4 //\nc05 /", R"(\TOVpt{-2.0}{.0}0}\makeatother\hlp e)"},
      {"Ad d24d zgd+.5+1 r4 //\nc05 /", R"(\TOVpt{-1.5}{1.0}0}\makeatother\zhp g\hlp d)"},
      // The main note of this second is drawn at f, in a space; only the head on the line has its dot lowered.
      {"Ad e24d zf r4 //\nc05 /", R"(\TOVpt{-2.0}{.0}0}\makeatother\lhp e\hlp f)"},
      // In any voice, the lower head of a second on a line leaves the space above to the other head.
      {"e24d zf r4 /", R"(\rhp f\makeatletter\def\C@Point#1#2{\TOVpt{-2.0}{.0}0}\makeatother\hup e)"},
      {"e24d zb4 zc5 r4 /", R"(\TOVpt{-2.0}{.0}0}\makeatother\zhp{'b}\rhp c\hup{`e})"},
  };
  expect_excerpts(excerpts);
}

TEST(DotShifts, AreAutomaticOnlyForDotsOnALineInALowerVoiceOrASecond) {
  // The head of a second in the space below keeps that space for its own dot, whichever of the two was typed first,
  // and so does a head on the line beneath.
  for (const char* music :
       {"Ad e24d r4 /", "Ad f24d r4 //\nc05 /", "Ad c04 //\nd25d r4 /", "Ad e24dx3 e e r4 //\nc05 /",
        "Ad d24d ze r4 //\nc05 /", "Ad e24d zd r4 //\nc05 /", "e25d zf r4 /", "e24d zf zd r4 /", "c24d ze zf r4 /"}) {
    // The rows of the test above all contain TOVpt, so its absence means that no dot was moved.
    EXPECT_THAT(typeset({.music = music}), Not(HasSubstr("TOVpt"))) << music;
  }
}

// The first number is the lower end, counted from the bottom line, less one; the second is half
// the span, rounded down, plus one. From b3 to f4 that is -3 - 1 = -4 and 4 / 2 + 1 = 3. An odd
// span takes \raisearp, as g4 to c5 and e5 does with 5 levels: 5 / 2 + 1 = 3.
TEST(Arpeggios, SpanTheirTwoEnds) {
  const Excerpt excerpts[] = {
      {"b03 ? zf4 ? /", R"(\arpeggio{-4}3\zw f)"},          {"f04 ? zb3 ? /", R"(\arpeggio{-4}3\zw b)"},
      {"e04 ? zb4 ze ? /", R"(\raisearp{-1}4\zw e)"},       {"b03 ?-.5 zf4 ? /", R"(\loffset{0.5}{\arpeggio{-4}3})"},
      {"c24 ? g24 ? //\nc25 e ? /", R"(\raisearp13\hu e)"}, {"c05 ? //\nf04 ? /", R"(\arpeggio03\wh f)"},
  };
  expect_excerpts(excerpts);
  // Two signs on notes in different bars do not make an arpeggio.
  EXPECT_THAT(typeset({.music = "c04 ? | c0 ? /"}), Not(HasSubstr("arp")));
}

TEST(Arpeggios, ReachDownToTheStaffBelow) {
  // So few staves on a page are 10 apart, which makes 20 levels.
  const Piece piece = {.music = "d03 ? /\nb04 ? /", .clefs = "bt", .instruments = 1};
  // Seen from the upper staff, d3 lies at 4 - 20 = -16, which is written as -17, and the 20 levels
  // up to b4 give 20 / 2 + 1 = 11.
  EXPECT_THAT(typeset(piece), HasSubstr(R"(\arpeggio{-17}{11})"));
}

TEST(BreathMarks, TakeTheirShifts) {
  const Excerpt excerpts[] = {
      {"c04 ob /", R"(\pbreath00\wh c)"},
      {"c04 ob-3+1.5 /", R"(\pbreath{-3}{1.5})"},
      {"c04 oc+12-.5 /", R"(\pcaesura{12}{-0.5})"},
      {"c04 oc+0+0 /", R"(\pcaesura0{0.0})"},
  };
  expect_excerpts(excerpts);
}

TEST(HeadSymbols, LeaveTheOctavesOfDistantNotesRight) {
  const Piece piece = {.music = "c42s ot ? zg6f o. ? e47 oT2 o( zc3n+9-1 ofd b41d+1 o) o>-12 a86 oes? ob /"};
  // Chord heads come before their main note: g6 at 47, then c2 at 15.
  EXPECT_THAT(read_tex(run_soundly(piece).tex).heads[0][0], ElementsAre(47, 15, 22, 52, 14, 48));
}

}  // namespace
}  // namespace tov::test
