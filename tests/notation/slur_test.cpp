/*
 * Checks slurs and ties in both styles, the font characters and the PostScript ones that an Ap
 * line selects. Most tests pair music with the TeX of a start or an end, where the level, side and
 * sideways shift depend on stems, chord heads and other symbols. Longer pieces cover system
 * breaks, a change of movement and the bar number that a slur can push up. The last ones reach the
 * limit of 24 open slurs, the refusal on a rest and the octaves of distant notes.
 */
#include <gmock/gmock.h>

#include "common/text.h"
#include "support/piece.h"
#include "support/tex_reader.h"

namespace tov::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// So many slur starts or ends, each with a name of its own.
std::string named_slurs(int count) {
  // There are 25 names, just enough to exceed the limit by one. H is left out because it is an
  // option letter after s. A greater count would still give 25, as substr stops at the end.
  constexpr std::string_view names = "0123456789ABCDEFGIJKLMNOP";
  std::string items;
  for (const char name : names.substr(0, count)) append(items, " s", name);
  return items;
}

// A tip on the side of the stem is moved sideways by .8, as in \isu0c{.8}; on the side of the head
// it needs no shift. In the last row both voices use number 0, since the first slur has ended
// before the second voice begins.
TEST(Slurs, LieOppositeTheStemsUnlessToldOtherwise) {
  const Excerpt excerpts[] = {
      {"c44 s d e s f /", R"(\islurd0c\qu c\qu d\tslur0e\qu e)"},
      {"( c45 d e ) f /", R"(\isluru0{'c}\ql c\ql d\tslur0e\ql e)"},
      {"c44l s d s e f /", R"(\islurd0c\ql c\tslur0d)"},  // the level counts, not a forced stem
      {"g84 s e85 s d4 d2 /", R"(\isluru0)"},             // but a beam does
      {"c44 su d e s f /", R"(\isu0c{.8}\qu c\qu d\tslur0e)"},
      {"c45 sd d e s f /", R"(\islurd0{'c}\ql c\ql d\ts0e{-.8})"},
      {"c04 su | d s /", R"(\isluru0c\wh c)"},
      {"c25 s d s //\nc24 s d s /", R"(\islurd0{'c}\hl c\ts0d{-.8}\hl d\nextvoice\isu0c{.8}\hu c\tslur0d)"},
  };
  expect_excerpts(excerpts);
}

// Two slurs on one note start a level apart, at c and b. A staccato dot pushes the tip outward:
// one level for c24, from c to b, and two for g24, from g to e. With su the slur leaves from the
// other side and the dot does not matter.
TEST(Slurs, FontTipsKeepClearOfWhatIsOnTheNote) {
  const Excerpt excerpts[] = {
      {"{ c24 c } /", R"(\isd0d{.8}\hu c\ts0d{-.8})"},
      {"e25 st e st /", R"(\isu0{'d}{.8}\hl e\ts0d{-.8})"},
      {"c24 s t c s t /", R"(\islurd0c\islurd1b\hu c\tslur0c\tslur1b)"},
      {"c44 s d s t d t r /", R"(\tslur0d\islurd0d)"},
      {"g24 o. s f s /", R"(\islurd0e)"},  // the dot of a note on a line lies in the next space but one
      {"g24 s f o_ s /", R"(\tslur0e)"},
      {"c24 o. s f s /", R"(\islurd0b)"},
      {"c24 o. su f s /", R"(\isu0c{.8})"},
      {"e24 s r s /", R"(\tslur0e\hpause)"},
      {"e24 s r s //\nc05 /", R"(\ts0e{-.8})"},
  };
  expect_excerpts(excerpts);
}

// The head that carries the slur decides the tip. When d is set to the right of the stem, the tip
// moves 1.0 with it, whichever way the slur curves.
TEST(Slurs, FollowTheHeadsOfAChord) {
  const Excerpt excerpts[] = {
      {"b24 s1 zd s2 b s1 zd s2 /", R"(\islurd0{'b}\isluru1d)"},
      {"c24 zdr s c zd s /", R"(\isu0d{1.0})"},
      {"c24 zdr sd c zd s /", R"(\isd0d{1.0})"},
      {"e25 zde s e zd s /", R"(\isd0{'d}{-.2})"},
      {"e25 zde su e zd s /", R"(\isu0{'d}{-1.0})"},
  };
  expect_excerpts(excerpts);
}

TEST(Slurs, TiesInAChordCurveAwayFromTheOtherHeads) {
  const Excerpt excerpts[] = {
      // The lowest down, the highest up, and the middle one away from the stem.
      {"c24 t1 ze t2 zg t3 c t1 ze t2 zg t3 /", R"(\tieforisd\islurd0c\tieforisd\islurd1e\tieforisu\isu2g{.2})"},
      {"c25 t1 ze t2 zg t3 c t1 ze t2 zg t3 /", R"(\tieforisd\islurd0{'c}\tieforisu\isluru1e\tieforisu\isluru2g)"},
      {"c24 t1 ze t2u zg t3 c t1 ze t2 zg t3 /", R"(\islurd0c\tieforisu\isu1e{.2})"},  // as asked
      // A slur between heads of one pitch is read as a tie.
      {"c45 s ze c s e2 /", R"(\islurd0{'c}\zq e\ql c\ts0c{-.8}\ql c)"},
      {"c45 s ze d s e2 /", R"(\isluru0{'c}\zq e\ql c\tslur0d)"},
  };
  expect_excerpts(excerpts, {.music = "Ap\n"});
  const Piece bass = {
      .music = "Ap r4 a23 s zc4 zf4 t | a43 s zf4 t zd4 a43 zd4 zf4 a43 zd4 zf4 /", .clefs = "b", .meter = "3 4 3 4"};
  // The outer heads decide here as well: the lowest, a, curves down and the highest, f, curves up.
  EXPECT_THAT(typeset(bass), HasSubstr(R"(\islurd0{''A}\tieforisu\isluru1F\zh C\zh F\hl A)"));
}

// The macro that shapes the slur has to precede its \tslur. Hence sh works on the end and leaves
// no trace when typed on the start. The curvature 3 becomes -3 because this slur curves down.
TEST(Slurs, FontSlursTakeTheirShapeFromTheEnd) {
  const Excerpt excerpts[] = {
      {"c24 sb+2-1.6 d s+0+0+3:25 /", R"(\dotted\isd0e{-1.6}\hu c\curve{-3}25\tslur0d)"},
      {"c25 s d sh /", R"(\midslur4\tslur0d)"},
      {"c25 sh d s /", R"(\hl c\tslur0d)"},
  };
  expect_excerpts(excerpts);
}

// Unlike sh with font slurs, sH may be typed on the start: \psforts is still written just before
// the end. A slur on a rest is accepted here too.
TEST(Slurs, PostScriptHasTrueTiesAndMoreOptions) {
  const Excerpt excerpts[] = {
      {"c24 s t c s t /", R"(\islurd0c\tieforisd\islurd1c\hu c\tslur0c\tieforts\tslur1c)"},
      {"c24 tubp-t c t /", R"(\dotted\tieforisu\notieadjust\isu0c{.2}\hu c\tieforts\tslur0c)"},
      {"c25 td c t /", R"(\tieforts\ts0c{-.3})"},
      {"c24 sv d sv /", R"(\isu0g{.8}\hu c\tslur0{'a})"},
      {"c24 s c25 sv /", R"(\ts0f{-.8})"},
      {"c24 sH d s /", R"(\psforts5\tslur0d)"},
      {"c24 sH d s+0+0-9 /", R"(\psforts6\tslur0d)"},
      {"r2 s r s /", R"(\islurd0g\hpause\tslur0g)"},
  };
  expect_excerpts(excerpts, {.music = "Ap\n"});
}

TEST(Slurs, PostScriptSlursAreEndedAndResumedAtASystemBreak) {
  const std::string tex = typeset({.music = "Apl\n"
                                            "c03 t | c t /\n"
                                            "c04 | c //\n"
                                            "e05 sbhs+1+1s-1+2 | e s /",
                                   .clefs = "bt",
                                   .instruments = 1,
                                   .systems = 2});
  // The typed s+1+1 applies to the piece before the break: one level above e is f, and 1 added to
  // the usual -.4 gives .6.
  EXPECT_THAT(tex, HasSubstr(R"(\znotes|\nextvoice\roffset{.6}{\psforts4\tslur1{{'f}}}\en)"
                             R"(\znotes\roffset{-.4}{\ttie0}\en)"));
  // After the break s-1+2 applies, one level below e, and \dotted is written again for the resumed
  // slur. The voice's own \tslur then ends this second piece.
  EXPECT_THAT(tex, HasSubstr(R"(\dotted\znotes|\nextvoice\off{-\afterruleskip}\isu1{{'d}}{1.3}\off{\afterruleskip}\en)"
                             R"(\znotes\off{-\afterruleskip}\tieforisd\isd0{{'C}}{-1.2}\off{\afterruleskip}\en)"));
  EXPECT_THAT(tex, HasSubstr(R"(\nextvoice\tslur1{'e})"));
}

TEST(Slurs, AreNotResumedOnAStaffThatANewMovementLeavesOut) {
  const Outcome outcome =
      run_text(Piece{.music = "Apl\nc04 /\nc05 s /\nL2Mn11t c04 /", .clefs = "tt", .systems = 2}.text());
  EXPECT_EQ(outcome.status, 0);
  // A resumed slur is written right after the skip past the clef, so this text would betray one.
  EXPECT_THAT(outcome.tex, Not(HasSubstr("afterruleskip}\\is")));
}

TEST(Slurs, RaiseTheBarNumberOfTheSystemThatTheyRunInto) {
  const auto two_systems = [](const std::string& music) { return typeset({.music = music, .systems = 2}); };
  EXPECT_THAT(two_systems("c06 s | e05 s /"), HasSubstr(R"(\def\raisebarno{7.5\internote})"));
  EXPECT_THAT(two_systems("c05 s /\nc25 e26 s /"), HasSubstr(R"(\def\raisebarno{9.5\internote})"));
  // This slur ends before the bar line, so it does not reach the next system.
  EXPECT_THAT(two_systems("c26 s c s | c0 /"), Not(HasSubstr(R"(\def\raisebarno{7)")));
}

TEST(Slurs, TwentyFourMayBeOpenAtOnce) {
  EXPECT_THAT(typeset({concat("c24", named_slurs(24), "\nd", named_slurs(24), " /")}),
              HasSubstr(R"(\islurd{23}c\hu c\tslur0d)"));

  const Outcome outcome = run_text(Piece{concat("c04", named_slurs(25), " /")}.text());
  EXPECT_EQ(outcome.status, 1);
  // Column 77 is the s of the last slur: 3 characters for c04, 24 items of 3, a blank and then the
  // s.
  expect_error(outcome, 77, "You1 defined the twenty-fifth slur, one too many");
}

TEST(Slurs, AFontSlurCannotStartOnARest) {
  const Rejection rejections[] = {{"r2 s c24 s /", 4, "Cannot start slur on a rest"},
                                  {"c04 //\nr2 s c25 s /", 4, "Cannot start slur on a rest"}};
  expect_rejections(rejections);
}

TEST(Slurs, LeaveFarApartNotesInTheirOctaves) {
  for (const char* style : {"", "Ap\n"}) {
    // Shifts of 9 levels put the slur tips more than an octave from their notes, and the heads
    // must still come back at g1, b7 and a2, which are 12, 56 and 20.
    const Outcome outcome = run_soundly({concat(style, "g41 s+9 b47 s-9 t b t { a42 /\na02 } /")});
    EXPECT_THAT(read_tex(outcome.tex).heads.at(0)[0], ElementsAre(12, 56, 56, 20, 20));
  }
}

}  // namespace
}  // namespace tov::test
