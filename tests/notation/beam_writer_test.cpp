/*
 * Typesets short pieces and compares the TeX written for beams, tuplets and two-note tremolos.
 * Some tests go through notes_of, which strips the text down to beams and notes and compares it
 * whole, so that a macro too many fails like one too few; others look only for an excerpt. The
 * cases put their own music into a frame piece that fixes meter and clefs. A macro that begins a
 * beam has to stand before the beam's first note, and one that ends it before the last note or
 * rest.
 */
#include <gmock/gmock.h>

#include "support/piece.h"
#include "support/tex_reader.h"

namespace tov::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The music stays blank until a case fills it in. A bar of one quarter lets a case be as short as
// a single beam.
const Piece one_beat = {.music = "", .meter = "1 4 0 0"};
const Piece two_beats = {.music = "", .meter = "2 4 0 0"};

/// The beams and notes alone, run together across the notes groups.
std::string notes_of(const Piece& piece) {
  const std::string tex = typeset(piece);
  std::string notes;
  // Each search goes on from behind the width in braces, so the loop moves forward and the width
  // is left out: \pnotes{1.63}A\en\pnotes{2.00}B\en gives AB.
  for (std::size_t at = tex.find("\\pnotes{"); at != std::string::npos; at = tex.find("\\pnotes{", at)) {
    at = tex.find('}', at) + 1;
    notes += tex.substr(at, tex.find("\\en", at) - at);
  }
  // \ast and its argument go too, up to the first closing brace. Every pass erases one, so
  // searching from the start again comes to an end.
  for (std::size_t at = notes.find("\\ast{"); at != std::string::npos; at = notes.find("\\ast{")) {
    notes.erase(at, notes.find('}', at) + 1 - at);
  }
  return notes;
}

// The frame is taken by value: its music is overwritten for each case while the shared constants
// stay as they are.
void expect_notes(std::initializer_list<Excerpt> cases, Piece frame) {
  for (const auto& [music, tex] : cases) {
    frame.music = music;
    EXPECT_EQ(notes_of(frame), tex) << music;
  }
}

// Where no second beam was begun, as in "e84.e", \tbbu1 before the last note draws a hook to its
// left; \rbbu1 draws one to the right of a note, and \nbbu1 brings in a second beam that goes on.
TEST(Beams, ChangeTheirNumberFromNoteToNote) {
  expect_notes(
      {
          {"e84 e /", R"(\ibu1e0\qb1e\tbu1\qb1e)"},
          {"e84.e /", R"(\ibu1e0\qbp1e\tbbu1\tbu1\qb1e)"},
          {"e14 e8d /", R"(\ibbu1e0\rbbu1\qb1e\tbu1\qbp1e)"},
          {"e84 e1 e /", R"(\ibu1e0\qb1e\nbbu1\qb1e\tbu1\qb1e)"},
          {"e14 e e8 /", R"(\ibbu1e0\qb1e\tbbu1\qb1e\tbu1\qb1e)"},
          {"[ e84 e3 e1 e3 ] /", R"(\ibu1e0\qb1e\rbbbu1\nbbu1\qb1e\qb1e\tbbbu1\tbu1\qb1e)"},
          {"[ e34 e8dd ] /", R"(\ibbbu1e0\rbbbu1\rbbu1\qb1e\tbu1\qbpp1e)"},
          {"[ e14 e ][ e e ] /", R"(\ibbu1e0\qb1e\tbbu1\qb1e\nbbu1\qb1e\tbu1\qb1e)"},
          {"e8d4 o) e1 /", R"(\ibu1e0\qbm1e{e}\tbbu1\tbu1\qb1e)"},
      },
      one_beat);
}

// The first signed number moves the start of the beam, from e to f for +1, and the second changes
// its slope, where +14 comes out as 9. A third number of +2 opens two beams more than the eighths
// need and closes both before the first note.
TEST(Beams, FollowTheUsersChanges) {
  expect_notes(
      {
          {"[l+1-3+2 e84 e ] /", R"(\ibbbl1f{-3}\tbbbl1\tbbl1\qb1e\tbl1\qb1e)"},
          {"[+0+14 e84 e ] /", R"(\ibu1e9\qb1e\tbu1\qb1e)"},
          {"[lm2 e84 e ] /", R"(\ibbl1e0\qb1e\tbl1\qb1e)"},
          {"[u-7 g84 g ] /", R"(\loff{\ibu1{`g}0}\qb1{'g}\tbl1\qb1g)"},
          {"e8r4 e /", R"(\roff{\ibu1e0}\roff{\qb1e}\tbu1\qb1e)"},
          {"[ e14 e ]-[ e8 ] /", R"(\ibbu1e0\qb1e\tbu1\qb1e\ibu1e0\tbu1\qb1e)"},
          {"[ e84 ]-[ e1 e ] /", R"(\ibu1e0\tbu1\qb1e\ibbu1e0\qb1e\tbu1\qb1e)"},
          {"[u+2-1 e14 e ]-[ e e ] /", R"(\ibbu1g{-1}\qb1e\tbu1\qb1e\ibbu1b{-1}\qb1e\tbu1\qb1e)"},
          {"[u-5 e84 e85 ] /", R"(\ibu1a1\qb1e\tbl1\qb1{'e})"},
          {"[uh r1 c14 c15 c16 ] /", R"(\qs\ibbu1{''a}0\qb1{``c}\qb1{'c}\tbu1\qb1{'c})"},
      },
      one_beat);
}

// The beam runs on over a rest at its end, so \tbu1 comes before \ds and not before the last note.
// A group with a single note gets a flag, \cu, and one of rests alone gets no beam at all.
TEST(Beams, KeepEveryRest) {
  expect_notes(
      {
          {"[ e14 r e8 ] /", R"(\ibbu1e0\rbbu1\qb1e\qs\tbu1\qb1e)"},
          {"[ r8 e14 e ] /", R"(\ds\ibbu1e0\qb1e\tbu1\qb1e)"},
          {"[ r1d e34 e8 ] /", R"(\pt4\qs\ibbbu1e0\rbbbu1\rbbu1\qb1e\tbu1\qb1e)"},
          {"[ r1b rb e14 e ] /", R"(\ibbu1e0\sk\sk\qb1e\tbu1\qb1e)"},
          {"[ r8b e14 e ] /", R"(\sk\ibbu1e0\qb1e\tbu1\qb1e)"},
          {"[ r1b r1 e14 e ] /", R"(\sk\qs\ibbu1e0\qb1e\tbu1\qb1e)"},
          {"[ e14 e ]-[ r e ] /", R"(\ibbu1e0\qb1e\tbu1\qb1e\qs\ibbu1e0\tbu1\qb1e)"},
          {"[ e14 e r8 ] /", R"(\ibbu1e0\qb1e\tbbu1\qb1e\tbu1\ds)"},
          {"[ r1 r e84 ] /", R"(\qs\qs\cu e)"},
          {"[ r8 r ] /", R"(\ds\ds)"},
      },
      one_beat);
  // A blank rest keeps the hooks of the note before it as a plain one does.
  expect_notes({{"[ c85 d1 r1b e8 f ] /", R"(\ibl1{'e}0\qb1c\tbbl1\qb1{'d}\sk\qb1{'e}\tbl1\qb1f)"}}, two_beats);
}

// The second voice sets no beams. It groups its first four eighths by itself, then takes over the
// first voice's forced pair on g a, which leaves b c as another pair. The bar at the front of the
// expected text pins the match to the upper staff.
TEST(Beams, RepeatInALaterVoiceFromWhereTheyWereSet) {
  const Piece piano = {.music = "c84 d e f [: g a ] b c /\nc85 d e f g a b c /", .clefs = "bt", .instruments = 1};
  EXPECT_THAT(
      notes_of(piano),
      HasSubstr(R"(|\ibl2{'e}0\qb2c\qb2d\qb2e\tbl2\qb2f\ibl2{'a}0\qb2{`g}\tbl2\qb2{'a}\ibl2b0\qb2b\tbl2\qb2c)"));
}

// The voice that takes up a beam writes its notes with the number of the voice that opened it, and
// closes it there. An upper beam stays one even after "[jl". If two such beams are open at once
// they need different numbers, here 1 and 23; a "[j" with nothing to take up starts a beam of its
// own.
TEST(Beams, JumpToAnotherVoice) {
  const Piece piano = {.music = "", .clefs = "tt", .instruments = 1, .meter = "2 4 0 0"};
  expect_notes(
      {
          {"[u e84 e ]j r4b /\nr4b [jl e84.e ] /", R"(\ibu1e0\qb1e\qb1e|\sk\sk|\qbp1e|\tbbu1\tbu1\qb1e)"},
          {"r4b [ju e84 e ] /\n[l e84 e ]j r4b /", R"(\sk|\ibl2e0\qb2e\qb2e\qb2e\tbl2\qb2e|\sk)"},
          {"r2b /\nr4b [j e84 e ] /", R"(\sk|\sk|\ibu2e0\qb2e\tbu2\qb2e)"},
          {"[u e84 e ]j r4b /\nr4b [jl e84 r8b ] /", R"(\ibu1e0\qb1e\qb1e|\sk\sk|\qb1e\tbu1\sk)"},
          {"[u e84 ]j [u e ]j r4b /\nr4b [jl e84 ] [jl e ] /",
           R"(\ibu1e0\qb1e\ibu{23}e0\qb{23}e|\sk\sk|\tbu1\qb1e|\tbu{23}\qb{23}e)"},
          {"[u+6 c43x3 d e ]j r4b /\nr4b [jl e44x3 f g ] /",
           R"(\xnum{1.63}{``g}3\ibu1{'''a}0\qb1{``c}\qb1d\qb1e|\sk\sk|\xnum{1.63}{'a}3\qb1{`e}\qb1f\tbu1\qb1g)"},
      },
      piano);
}

TEST(Beams, EndAtAJumpThatNoVoiceTakesUp) {
  const Piece piece = {.music = "[ c85 d ]j e4 f2 /"};
  EXPECT_EQ(notes_of(piece), R"(\ibl1{'d}0\qb1c\tbl1\qb1d\ql{'e}\hl{'f})");
  // The piece is run a second time because notes_of hands back only TeX, not the messages. The
  // console has the warning indented by a blank, the log has it at the start of a line.
  const Outcome outcome = run_soundly(piece);
  const std::string warning = R"(WARNING: No "[j" took up the beam left open in bar 1, which ends at its "]j"!)";
  EXPECT_THAT(outcome.console, HasSubstr("\n " + warning + '\n'));
  EXPECT_THAT(outcome.log, HasSubstr("\n" + warning + '\n'));
}

// Each mark is on the beam's side of the notes, so its level has to allow for the beam and not
// just for the heads.
TEST(Beams, KeepMarksAndFiguresClear) {
  const Excerpt excerpts[] = {
      {"[u e15 ot e e e ] /", R"(\shake{'g})"},
      {"[l e84 Dp e ] /", R"(\tovdyn{-11})"},
      {"[l e14 6 e e e ] /", R"(\figdrop=12)"},
  };
  expect_excerpts(excerpts, one_beat);
}

// Four beams from m4 and one more from the third signed number make five; m4 alone stays at four
// and must not load the extra macros.
TEST(Beams, AskForTheMacrosOfFiveBeamsOnlyWhenNeeded) {
  EXPECT_THAT(typeset({.music = "[m4+0+0+1 e84 e ] r4 r2 /"}), HasSubstr("\\input musixbbm"));
  EXPECT_THAT(typeset({.music = "[m4 e84 e ] r4 r2 /"}), Not(HasSubstr("\\input musixbbm")));
}

TEST(Beams, LeaveTheHeadsAtTheirLevels) {
  const Outcome outcome = run_soundly({.music = "c82 c86 c4x3 c+ c- c44x3 c++ c-- c4dxT c+ /", .meter = "9 8 9 8"});
  // An octave is seven levels and c4 is 29, so c82 is 15 and c86 is 43; a + then leads from 43 to
  // 50. Beamed notes, tuplets and tremolos are written with different macros, yet the heads must
  // come back at these levels.
  EXPECT_THAT(read_tex(outcome.tex).heads.at(0)[0], ElementsAre(15, 43, 43, 50, 43, 29, 43, 29, 29, 36));
  // Leaps of ten octaves, each with ten octave marks.
  const Outcome leap = run_soundly({.music = "[ c80 c89+ c80 ] r8 /", .meter = "1 2 0 0"});
  EXPECT_THAT(read_tex(leap.tex).heads.at(0)[0], ElementsAre(1, 71, 1));
}

// Under an upper beam the number of e stands below the heads, at a, while that of g goes over the
// beam and f sends it back down to c. A bare n leaves the number out, 12 after it replaces the 3,
// and +2 lifts it from a to c.
TEST(Tuplets, PutTheirNumberBesideTheHeadsOrTheBeam) {
  const Excerpt excerpts[] = {
      {"e44x3 e e /", R"(\xnum{1.63}a3\ibu1e0\qb1e\qb1e\tbu1\qb1e)"},
      {"e44x4 e e e /", R"(\xnum{2.12}a4\ibbu1e0)"},
      {"g44x3 g g /", R"(}{''b}3\ibu1{``g}0)"},
      {"g44x3nf g g /", R"(\xnum{1.63}c3\ibu1g0)"},
      {"e44x3n12+2 e e /", R"(\xnum{1.63}c{12}\ibu1e0)"},
      {"e44x3n e e /", R"(}\ibu1e0\qb1e\qb1e\tbu1\qb1e)"},
      {"[ e84 e8x3 e e ] /", R"(\xnum{1.15}a3\nbbu1\qb1e)"},
      {"[ r8 e84x3 e e ] /", R"(\xnum{1.15}a3\ibbu1e0)"},
      {"[ e84 r8x3 e e ] /", R"(\xnum{1.15}a3\qs\nbbu1)"},
      {"[ e84 ]-[ e8x3 e e ] /", R"(\xnum{1.15}a3\ibbu1e0)"},
  };
  expect_excerpts(excerpts, one_beat);
}

// The three quintuplets of the first case have their numbers at one height: a is written as {`a}
// the second and third time because the notes between have moved the octave up.
TEST(Tuplets, StandByTheBeamThatIsDrawn) {
  const Excerpt excerpts[] = {
      // Under one beam every number goes to its side: below two beams, 11 levels under the line.
      {"[ d45x5 e5 d5 c5s d5 d45sx5 e5 f5 f5s g5 g45sx5 b5 a5 g5n f5n ] /",
       "\\xnum{2.41}a5\\ibbl1{'e}0\\qb1d\\qb1e\\qb1d\\bigsh c\\qb1c\\qb1d"
       "\\bigsh d\\xnum{2.41}{`a}5\\qb1{'d}\\qb1e\\qb1f\\bigsh f\\qb1f\\qb1g\\bigsh g"
       "\\xnum{2.41}{`a}5\\qb1{'g}"},
      // One that goes on with another's beam stands 9 levels beyond that beam, not by its own notes.
      {"[u c85 d ]j [jl c46x3 g e ] r4 /", "\\ibu1{'d}0\\qb1c\\qb1d\\en\\pnotes{1.63}\\xnum{1.71}{''f}3\\qb1c"},
      // On a sloping beam the number follows the slope from where the beam starts: 36 + 3 / 1.33 * 5.55 - 9 is 39.
      {"[+0+3 a84 b c4x3 d e ] r4 /", "\\ibl1{'c}3\\qb1a\\qb1b\\en\\pnotes{1.63}\\xnum{1.55}{'f}3"},
  };
  for (const Excerpt& excerpt : excerpts) {
    EXPECT_THAT(typeset({.music = excerpt.music, .meter = "3 4 3 4"}), HasSubstr(excerpt.tex)) << excerpt.music;
  }
}

// Both cases have the heads c c c a. Three level pairs count three times each against three rising
// ones, so the median is 0. The plain beam is fitted again and gets slope 1 from f; the tuplet
// keeps 0 and starts an octave higher, at 'f.
TEST(Tuplets, KeepTheMedianSlopeWhereOtherBeamsAreFittedAgain) {
  const Excerpt excerpts[] = {
      {"[u c14 c c a15 ] /", R"(\ibbu1f1)"},
      {"[u c44x4n c c a5 ] /", R"(\ibbu1{'f}0)"},
  };
  expect_excerpts(excerpts, one_beat);
}

// Quarters have no beam, so a bracket holds them together. In the last case the a after the octave
// takes the eighths out of the beam around them: they get flags and a bracket.
TEST(Tuplets, GetABracketWhenTheyHaveNoBeam) {
  const Excerpt excerpts[] = {
      {"e24x3 e e /", R"(\xnum{2.31}a3\unbkt{`g}{2.00}0\qu{'e}\qu e\qu e)"},
      {"g24x3ns-2 g g /", R"(\xnum{2.31}{'g}3\ovbkt{'c}{2.00}{-2}\qu{``g})"},
      {"AT g24x3 g g /", R"(\xnumt{2.31}{'g}3\ovbkt{'b}{2.00}0\qu{``g})"},
      {"[ e44ax3 e e e4x3 e e ] /", R"(\cu e\xnum{1.63}a3\unbkt{`g}{2.00}0\cu{'e})"},
  };
  expect_excerpts(excerpts, two_beats);
}

// In "e24x3n ed e" the d dots its own member and halves the next, so the quarters \qu become \qup
// and \cu. D fills two places, so "e24x3Dn el" needs only two notes, a half and a quarter.
TEST(Tuplets, DrawEachMemberAtItsOwnValue) {
  expect_notes(
      {
          {"e24x3n ed e /", R"(\qu e\qup e\cu e)"},
          {"e24x6n eF e e e /", R"(\ibu1e0\qb1e\qbp1e\tbbu1\qb1e\qb1e\tbu1\qb1e)"},
          {"e24x4n eF e /", R"(\ibu1e0\qb1e\qbp1e\tbbu1\tbu1\qb1e)"},
          {"e24x4n e eF /", R"(\ibu1e0\qb1e\qb1e\tbu1\qbp1e)"},
          {"e24x3n rd e /", R"(\qu e\pt4\qp\cu e)"},
          {"[ e8d4 e1 e4x3n e e ] /", R"(\ibu1e0\qbp1e\tbbu1\qb1e\qb1e\qb1e\tbu1\qb1e)"},
          {"e24x3Dn el /", R"(\hu e\ql e)"},
          {"r2x3dn e4 rb /", R"(\pt4\qp\cu e\sk)"},
          {"r2x6n r r r r e4 /", R"(\ds\ds\ds\ds\ds\cu e)"},
          {"[ e84 e4dx2n e ] /", R"(\ibu1e0\qb1e\qb1e\tbu1\qb1e)"},
      },
      two_beats);
}

// A 32nd has three flags; split in two it becomes a pair of 64ths with four.
TEST(Tuplets, HaveFourFlagsAtTheEndsOfABracketToo) {
  EXPECT_THAT(typeset({.music = "e34ax2n f r3 r1 r8 r4 r2 /"}), HasSubstr(R"(\ccccu e\ccccu f)"));
}

// With no digits after T the lines add up to three: a quarter's worth has three strokes and no
// beam, an eighth's worth one beam and two strokes, and the dotted half's worth three beams. The
// strokes use beam number 0.
TEST(Tremolos, JoinTheirNotesWithBeamsAndStrokes) {
  const Excerpt excerpts[] = {
      {"e44xT e r2 /",
       R"(\roffset{.7}{\ibbbu000}\slx{ 5.0}\qu e\raise-2.5\internote\hbox{\loffset{.7}{\tbu0}}\slx{ 5.0}\qu e\slz)"},
      {"e44dxT e r4d /",
       R"(\slx{ 5.0}\pt e\qu e\slx{ 5.0}\raise-2.5\internote\hbox{\loffset{.7}{\tbu0}}\pt e\qu e\slz)"},
      {"e84xT e r8 r2 /",
       R"(\roffset{.7}{\ibbu000}\ibu1f0\qb1e\raise-2.0\internote\hbox{\loffset{.7}{\tbu0}}\tbu1\qb1e)"},
      {"e24dxT e /", R"(\ibbbu1e0\pt e\hb1e\tbu1\pt e\hb1e)"},
      {"e44xT el r2 /", R"({\tbu0}}\ql e\slz)"},
      {"e25dxT21 e /", R"(\raise1.50\internote\hbox{\loffset{.7}{\tbl0}}\tbl1\pt e\hb1e)"},
  };
  expect_excerpts(excerpts, {.music = "", .meter = "3 4 3 4"});
  EXPECT_THAT(typeset({.music = "e04xT30 e /"}), HasSubstr(R"(\hb1e\tbu1\hb1e)"));
}

TEST(Tremolos, FindAFreeNumberForTheirStrokes) {
  // The second voice enters a sixteenth later, while the first voice's strokes still hold number
  // 0, so its own must take 23. Grace notes with a beam inside a tremolo meet the same clash.
  const std::string overlapping = typeset({.music = "e24xT12 e r2 /\nr1 e24xT12 e r8d r4 /", .clefs = "tt"});
  EXPECT_THAT(overlapping, HasSubstr(R"(\roffset{.7}{\ibbu{23}00})"));
  EXPECT_THAT(typeset({.music = "e44xT G2f g e r4 r2 /"}), HasSubstr(R"(\ibu{23})"));
}

}  // namespace
}  // namespace tov::test
