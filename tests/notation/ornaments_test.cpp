/*
 * Checks which macro an ornament gets, where it is placed and in what order it is written. Music
 * is paired with TeX fragments, and one longer piece is split at its second block to see where a
 * repeated ornament stops. Placement depends on the head, stem, staff, slurs and typed shifts, so
 * the tests vary these one after another.
 */
#include <string>

#include <gmock/gmock.h>

#include "support/piece.h"

namespace tov::test {
namespace {

using testing::HasSubstr;
using testing::Not;

// Over a whole note on middle C the usual place is the g above the staff, which is written 'g.
TEST(Ornaments, HaveTheirMacrosAndOrder) {
  // Ornaments come out with the last one typed first. An octave accent stays in force, so in the
  // first row 'g is written once and the note returns with `c.
  const Excerpt excerpts[] = {
      {"c04 os ot om ox o+ oG oC /", R"(\ccoda{'g}\ssegno g\ptr g\xtr g\mordent g\shake g\mtr g\wh{`c})"},
      {"c04 ou op o> o^ /", R"(\usfz{'e}\usf e\uppz e\upz e\wh{`c})"},
      {"c04 oes oef oen /", R"(\enat{''b}\eflat a\esharp b\wh{``c})"},
      {"c04 oes? /", R"(\qsharp{''b}\wh)"},
      {"c04 oef? /", R"(\qflat{''a}\wh)"},
      {"c04 oen? /", R"(\qnat{''b}\wh)"},
      {"c04 oe? /", R"(\qedit{'g}\wh)"},
      {"c04 o( o) /", R"(\rpn c\lpn c\wh c)"},
      {"c04 oT /", R"(\Trille{'g}{1.0})"},
      {"c04 oTt12.5 /", R"(\trille{'g}{12.5})"},
      {"c04 oT0 /", R"(\zcharnote{'g}{\it tr})"},
      {"c04 oT2 ze oT3 /", R"(\Trille{'g}{3.0}\zw{`e}\Trille{`g}{2.0})"},
      {"c04x3 dD zf of /", R"(\fermataup)"},
      {"c24 of r /", R"(\fermataup{'e}\hu)"},
      {"c24d of ofd r4 /", R"(\Fermatadown c\Fermataup{'e}\hup)"},
  };
  expect_excerpts(excerpts);
}

TEST(Ornaments, RepeatUpToTheEndOfTheirVoice) {
  const std::string tex = typeset({.music = "c45 oT: d e f /\ng4 a b c /"});
  const std::size_t second_block = tex.find("% Bar count 2");
  // Here f is the last note of the first block, so finding the trill on it shows that the
  // repetition reached the end.
  EXPECT_THAT(tex.substr(0, second_block), HasSubstr(R"(\Trille{'a}{1.0}\ql{`f}\en)"));
  EXPECT_THAT(tex.substr(second_block), Not(HasSubstr("Trille")));
}

// An ornament belongs to the head typed just before it: after e24 the dot goes below e, but after
// zg it goes above the chord.
TEST(Ornaments, KeepClearOfNoteStemAndStaff) {
  const Excerpt excerpts[] = {
      {"a24 ot r /", R"(\shake{''b}\hu{`a})"},      {"a25 ot r /", R"(\shake{''c}\hl a)"},
      {"a25 oC r /", R"(\ccoda{'g}\hl{'a})"},       {"b24 ofd r /", R"(\fermatadown c\hl{'b})"},
      {"c24 o. o_ r /", R"(\lst c\lpz c\hu c)"},    {"c25 o. r /", R"(\upz{'c}\hl c)"},
      {"e24 o. zg r /", R"(\zh g\lpz e\hu e)"},     {"e24 zg o. r /", R"(\upz{'f}\zh{`g}\hu e)"},
      {"e25 zc o_ r /", R"(\lst d\zh{'c}\hl e)"},   {"c24 ot zg4 r /", R"(\zh g\shake{`g}\hu{'c})"},
      {"e25 zc ot r /", R"(\shake a\zh{'c}\hl e)"}, {"a84 ot a r4 r2 /", R"(\shake{'b}\qb1{`a})"},
  };
  expect_excerpts(excerpts);
}

TEST(Ornaments, FollowTheUsersShifts) {
  const Excerpt excerpts[] = {
      {"c04 ot-2-.5 /", R"(\roffset{-.5}{\shake{'e}}\wh{`c})"},
      {"c04 o>-7 /", R"(\usf e\wh c)"},
      {"c04 o>-8 /", R"(\lsf{'c}\wh{`c})"},
      {"d04 zc o(+1 /", R"(\lpn e\rw d\wh c)"},
  };
  expect_excerpts(excerpts);
}

// A typed +0 moves nothing but still counts as a shift, so in the second row both ornaments stay
// at c.
TEST(Ornaments, RiseOverASlurUnlessOneIsShifted) {
  const Excerpt excerpts[] = {
      {"a25 s+4 ot a s /", R"(\shake{'a})"},
      {"a25 s+4 ot om+0 a s /", R"(\mordent c\shake c)"},
  };
  expect_excerpts(excerpts);
}

TEST(Ornaments, LeaveTheParenthesisOfADottedNoteToTheDot) {
  const Excerpt excerpts[] = {
      {"c24d o) o( r4 /", R"(}\lpn c\hum c{c})"},
      {"c24d o) o> r4 /", R"(}\usf{'e}\hum{`c}c)"},
      {"r2d o) r4 /", R"(\rpn{'b}\hpausep)"},
      {"c24dx3 d e o) r4 /", R"(\rpn e\qu e)"},
  };
  expect_excerpts(excerpts);
}

// The place follows the rest's own shift: a parenthesis at b for an unshifted rest moves two
// levels up to d for r4+2.
TEST(Ornaments, OnARestArePlacedByTheStaff) {
  const Excerpt excerpts[] = {
      {"r2 of c24 /", R"(\fermataup{'e}\hpause)"},
      {"r2+4 ot c24 /", R"(\shake{'g}\lifthpause2)"},
      {"r2 ofd c24 /", R"(\fermatadown f\hpause)"},
      {"r4+2 o( o) r c24 /", R"(\rpn{'d}\lpn d)"},
  };
  expect_excerpts(excerpts);
}

}  // namespace
}  // namespace tov::test
