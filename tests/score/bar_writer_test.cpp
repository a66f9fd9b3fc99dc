/*
 * Checks how the notes of a bar become TeX: voices and staves, the user's TeX and texts, shifts,
 * figures, grace groups, rests that fill a bar, and signs in mid-bar. Each test typesets a short
 * piece and looks for a run of consecutive output, so spacing and the order of commands count. The
 * expected text often shows two parts, because centred rests and late grace groups are written
 * after the bar's ordinary notes.
 */
#include <gmock/gmock.h>

#include "support/piece.h"

namespace tov::test {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(BarWriter, EveryVoiceStartsFromItsSeparatorAndAFreshOctave) {
  // The octave mark is spelled out again in each voice: e05 gets its own ' although c05 in the
  // voice before has just set that octave. "|" parts the staves of an instrument, "&" the
  // instruments.
  const Piece piece = {.music = "c03 /\n c05 //\n e05 /\n g05 /", .clefs = "btt", .instruments = 2};
  EXPECT_THAT(typeset(piece), HasSubstr(R"(\pnotes{5.66}\wh{'C}|\wh{'c}\nextvoice\wh{'e}&\wh{'g}\en)"));
}

// The upper half note starts a hair off the lower tuplet, and that error is in the gap of the whole last group.
TEST(BarWriter, RoundingInTupletsAddsNoStep) {
  // In 64ths both voices reach 256, the lower by two rests of 128, the upper by one such rest and
  // nine ninths of another 128. The ninths are not exact, and without a tolerance the difference
  // would look like a gap to be filled with \sk.
  const Piece piece = {.music = "r9 r9 c24x19 c c c c c c c c c c c c c c c c c c /\n r9 c94x9 c c c c c c c c c2 /",
                       .clefs = "tt",
                       .meter = "9 2 0 0"};
  EXPECT_THAT(typeset(piece), Not(HasSubstr("\\sk")));
}

TEST(BarWriter, LinesWrapBetweenPieces) {
  // The break falls between two notes, after the eleventh. The % keeps TeX from reading the line's
  // end as a space inside the music.
  EXPECT_THAT(run_soundly({.music = "c44 d e f g f e d c d e f g /", .meter = "13 4 0 0"}).tex,
              HasSubstr("\n\\pnotes{2.83}\\qu c\\qu d\\qu e\\qu f\\qu g\\qu f\\qu e\\qu d\\qu c\\qu d\\qu e%\n"
                        "\\qu f\\qu g\\en%\n"));
}

TEST(BarWriter, TheUsersTexGetsItsOwnLineWhenItIsLong) {
  const auto tex = [](const std::string& literal) {
    return run_soundly({.music = "c24 " + literal + "\\ d /", .has_own_tex = true}).tex;
  };
  // With its backslash this is 71 characters long. It gets a line to itself, and the % before and
  // after it keep both line ends out of the music.
  const std::string long_literal = "\\" + std::string(70, 'x');
  EXPECT_THAT(tex("\\ask"), HasSubstr("\\hu c\\ask\\hu d\\en%\n"));
  EXPECT_THAT(tex(long_literal), HasSubstr("\\hu c%\n" + long_literal + "%\n\\hu d\\en%\n"));
}

TEST(BarWriter, TextsGoOnTheTopStaffOnceInTheirBlock) {
  const Piece piece = {.music = "h+2\nLargo\nl\ndolce\nc04 | c /\n e24 e4 e | e0 //\n g04 | g /", .clefs = "tt"};
  const std::string tex = typeset(piece);
  EXPECT_THAT(tex, HasSubstr(R"(\wh c&\zcharnote{18}{\bigfont\kern-30pt Largo})"
                             R"(\zcharnote{-6}{\tempo\kern-10pt dolce}\hl e\nextvoice)"));
  // Equal positions from both ends mean a single occurrence, although the block has two bars. The
  // match above has already shown that there is one.
  EXPECT_EQ(tex.find("Largo"), tex.rfind("Largo"));
}

// Over a system's clef the heading starts further left; inside a system it starts at its bar.
TEST(BarWriter, AHeadingInsideASystemStartsAtItsBar) {
  const std::string tex = typeset({.music = "h\nLargo\nc04 /\nh\nTrio\nc04 /"});
  EXPECT_THAT(tex, HasSubstr(R"(\zcharnote{16}{\bigfont\kern-30pt Largo}\wh c)"));
  EXPECT_THAT(tex, HasSubstr(R"(\zcharnote{16}{\bigfont Trio}\wh c)"));
}

TEST(BarWriter, ShiftsAndStemLengthsAreTakenBack) {
  // XS holds for one note and X: until the next X:, and each is undone by the opposite shift. A
  // number without p is in heads of 6 points, so X:2 is 12.0. Stems start from 4.66 and change by
  // two thirds for each unit: L3 gives 6.7, S4 gives 2.0, and the note after them is back at 4.66.
  const Excerpt excerpts[] = {
      {"XS2.5p c24 d /", R"(\off{2.5pt}\hu c\off{-2.5pt}\hu d)"},
      {"XS-.94p c24 d /", R"(\off{-.9pt}\hu c\off{0.9pt})"},
      {"XS.25p c24 d /", R"(\off{0.3pt}\hu c\off{-.3pt})"},
      {"c44 X:2 d e X: f /", R"(\qu c\off{12.0pt}\qu d\qu e\off{-12.0pt}\qu f)"},
      {"X:2 rp X: /", R"(\pnotes{5.66}\off{12.0pt}\off{-12.0pt}\en)"},  // a centred rest is not written here
      {"c44e dr e f /", R"(\loff{\qu c}\roff{\qu d}\qu e)"},
      {"c44L3 dS4 e f /", R"(\stemlength{ 6.7}\qu c\stemlength{ 2.0}\qu d\stemlength{4.66}\qu e\qu f)"},
  };
  expect_excerpts(excerpts);
}

TEST(BarWriter, AFigureIsMovedToItsOwnTime) {
  // In x145_ the figure 5 is due one quarter after the note before it. Half of the c24 is over by
  // then, so the figure is written after the step of that half note and moved back by .50 of it.
  // After a centred rest the move goes forward, since no step was taken.
  const Excerpt excerpts[] = {
      {"c24 6 x145_ d /", R"(\Figu0{6}\hu c\off{-.50\noteskip}\Figu0{5}\off{.50\noteskip}\hu d\en)"},
      {"c24 d x145_ /", R"(\hu d\off{-.50\noteskip}\Figu0{5}\off{.50\noteskip}\en)"},
      {"c04 | c24 d 6 /", R"(\hu c\Figu0{6}\hu d)"},
      {"c04 x125_ //\n e24 e4 e /", R"(\pnotes{2.83}\Figu0{5}\nextvoice)"},
      // A centred rest takes no step.
      {"rp x125_ /", R"(\pnotes{5.66}\off{.50\noteskip}\Figu0{5}\off{-.50\noteskip}\en)"},
      // A figure that is delayed into the next bar holds up no other.
      {"c24 x105_ d 6 | e0 /", R"(\hu c\Figu0{6}\hu d)"},
      {"c24 x105_ d 6 | e0 /", R"(\Figu0{5}\wh e)"},
  };
  expect_excerpts(excerpts);
}

TEST(BarWriter, GraceGroupsStandAroundTheirNote) {
  // A plain group and a W group stand left of the next note, an A group right after its own. The
  // shift is 8 for one note, 12 past a sharp and 17 past a second group. At the end of a bar a W
  // group has no next note and gets a \znotes of its own.
  const Excerpt excerpts[] = {
      {"c24 Ge ds /", R"(\hu c\shlft{12}{\zcu e}\bigsh d)"},
      {"c24 Gm0X2e d /", R"(\hu c\shlft{18}{\zqu e}\hu d)"},
      {"c24 GAe d /", R"(\hu c\gaft{1.5}{\zcu e}\hu d)"},
      {"c24 GWe d /", R"(\hu c\shlft8{\zcu e}\hu d)"},
      {"c24 GWe Gf d /", R"(\hu c\shlft{17}{\zcu e}\shlft8{\zcu f}\hu d)"},
      {"Ge c24 GAf d /", R"(\shlft8{\zcu e}\hu c\gaft{1.5}{\zcu f}\hu d)"},
      {"c04 GAe /", R"(\wh c\gaft{1.5}{\zcu e}\en)"},
      {"c04 GWe /", R"(\wh c\en\znotes\shlft8{\zcu e}\en)"},
      {"c04 //\n e04 GWe /", R"(\en\znotes\shlft8{\zcu e}\en)"},
      {"rp GAe /", R"(\pnotes{5.66}\sk\gaft{1.5}{\zcu e}\bsk\en)"},
      {"rp GWe /", R"(\pnotes{5.66}\en\znotes\shlft8{\zcu e}\en)"},
      // What stands before a note clears that note's accidental and group, whatever follows it.
      {"c24 GWe ds<1 GWf /", R"(\hu c\shlft{18}{\zcu e})"},
      {"c24 GWe Cs Gf d /", R"(\off{-18.4pt}\tovclef)"},
  };
  expect_excerpts(excerpts);
}

TEST(BarWriter, GraceGroupsAtTheBarLineKeepTheirStavesAndVoices) {
  // The extra \znotes starts again at the first staff, so the two empty staves still need their
  // separators, and each voice spells out its octave once more.
  const Piece piece = {.music = "c04 /\n c04 /\n c05 GWe //\n e05 GWf /", .clefs = "ttt", .instruments = 2};
  EXPECT_THAT(typeset(piece), HasSubstr(R"(\znotes|&\shlft8{\zcu{'e}}\nextvoice\shlft8{\zcu{'f}}\en)"));
}

TEST(BarRests, ARestThatFillsItsBarIsCentred) {
  // The rest is held back in \atnextbar, after the bar's notes, and its place among them stays
  // empty. Both parts carry the "&" for the staves. The last row's rests, marked o and b, are
  // written among the notes instead.
  const Excerpt excerpts[] = {
      {"c04 /\n rp /", R"(\wh c&\en\def\value{0}\def\atnextbar{\znotes&\CenterBar{\pausc}{-2}{\value}\en})"},
      {"r0 /\n c04 /", R"(\znotes\CenterBar{\pause}{-2}{\value}&\en})"},
      {"c04 /\n rp //\n rp /", R"(&\CenterBar{\liftpausc{-2}}{-2}{\value}\CenterBar{\liftpausc1}{-2}{\value}\en})"},
      {"c04 /\n rp+2 of /", R"(&\en\def\value{0}\def\atnextbar{\znotes&)"
                            R"(\CenterBar{\loffset{.33}{\fermataup7}\liftpause1}{-2}{\value}\en})"},
      {"rpo /\n r0b /", "\\pnotes{5.66}\\pause&\\sk\\en\\Endpiece"},
  };
  expect_excerpts(excerpts, {.clefs = "tt"});
}

TEST(BarRests, ACentredRestHasItsMarksWithIt) {
  const Excerpt excerpts[] = {
      {"rp ofd /",
       R"(\pnotes{5.66}\en\def\value{0}\def\atnextbar{\znotes\CenterBar{\loffset{.33}{\fermatadown1}\pausc})"},
      {"rp of oC /", R"(\pnotes{5.66}\en\def\value{0}\def\atnextbar{\znotes)"
                     R"(\CenterBar{\loffset{.33}{\fermataup7}\loffset{.33}{\ccoda{'g}}\pausc})"},
      {"r0 of o> /", R"(\CenterBar{\loffset{.33}{\fermataup7}\loffset{.33}{\usf{'e}}\pause})"},
      {"rp oC o> /",
       R"(\pnotes{5.66}\en\def\value{0}\def\atnextbar{\znotes\CenterBar{\loffset{.33}{\ccoda{'g}\usf e}\pausc})"},
      {"r0 ou /", R"(\CenterBar{\loffset{.33}{\upz{'e}}\pause})"},
      {"rp+2 o. /", R"(\CenterBar{\loffset{.33}{\upz{'g}}\liftpausc1})"},
      // A multibar rest is drawn apart, and its marks stand at its time.
      {"rm3 oC /", R"(\pnotes{5.66}\ccoda{'g}\en)"},
  };
  expect_excerpts(excerpts);
  // Each voice starts from a fresh octave.
  EXPECT_THAT(
      typeset({.music = "rp oG /\n rp ot /", .clefs = "tt"}),
      HasSubstr(
          R"(\CenterBar{\loffset{.33}{\ssegno{'g}}\pausc}{-2}{\value}&\CenterBar{\loffset{.33}{\shake{'g}}\pausc})"));
}

TEST(BarRests, APickupIsNotCentred) {
  // The r4 does fill the pickup bar, yet it is written in its place as an ordinary quarter rest.
  EXPECT_THAT(typeset({.music = "r4 | c04 /", .pickup = "1"}), HasSubstr(R"(\pnotes{2.83}\qp\en)"));
}

TEST(BarRests, ARestThatIsNotCentredKeepsItsFermata) {
  for (const std::string music : {"rpo of /", "r0b of /", "rm3 of /"}) {
    EXPECT_THAT(typeset({.music = music}), HasSubstr("\\Fermataup")) << music;
  }
}

TEST(BarRests, AMultibarRestStandsInEveryStaffAndCountsItsBars) {
  const Piece twelve = {.music = "rm12 c04 /\n rm12 c04 /", .clefs = "tt"};
  // The rest stands for twelve bars, and \barno is advanced by 11 because one bar is counted in
  // the usual way. A rest of one bar therefore needs no \advance.
  EXPECT_THAT(typeset(twelve),
              HasSubstr(R"(&\en\def\atnextbar{\znotes\mbrest{12}{-4}0&\mbrest{12}{-4}0\en}\advance\barno11)"));
  const std::string one = typeset({.music = "c04 rm1 /"});
  EXPECT_THAT(one, HasSubstr(R"(\mbrest100\en})"));
  EXPECT_THAT(one, Not(HasSubstr(R"(\advance\barno)")));
}

TEST(MidBar, SignsStandBetweenTheNotesGroups) {
  // Most signs close the group with \en and open a new \pnotes after themselves. A clef goes
  // inside the new group, and before a sharp it is moved 4.2 points to the left and back again.
  const Excerpt excerpts[] = {
      {"c24 Rl d /", "\\hu c\\en\\advance\\barno-1\\leftrepeat\n\\pnotes{4.00}\\hu d"},
      {"c24 Rr d /", "\\advance\\barno-1\\rightrepeat\n"},
      {"c24 Rlr d /", "\\advance\\barno-1\\leftrightrepeat\n"},
      {"c24 Rd d /", "\\advance\\barno-1\\doublebar\n"},
      {"c24 K+0-3 d /", R"(\hu c\en\generalsignature{-3}\zchangecontext\addspace{-.5\afterruleskip}\pnotes)"},
      {"c24 Kn+0+2 d /", R"(\generalsignature{2}\ignorenats\zchangecontext)"},
      {"c24 d og-12 /", "\\hu c\\en\\znotes\\segnoo{-12}9\\en\n\\pnotes{4.00}\\hu d"},
      {"c24 Cb c23 /", "\\tovnewclefs\n\\pnotes{4.00}\\tovclef66\\hu{'C}"},
      {"c24 Cb c23s /", R"(\off{-4.2pt}\tovclef66\off{4.2pt}\bigsh{'C})"},
  };
  expect_excerpts(excerpts);
}

TEST(MidBar, TheSegnosOfManyStavesWrap) {
  // One og5 in the first staff puts a segno over each of the seven staves. Seven staves in six
  // instruments give one "|" and then "&".
  std::string music = "c04 og5 /";
  for (int staff = 1; staff < 7; ++staff) music += "\n c04 /";
  EXPECT_THAT(run_soundly({.music = music, .clefs = "ttttttt", .instruments = 6}).tex,
              HasSubstr("\n\\znotes\\segnoo59|\\segnoo59&\\segnoo59&\\segnoo59&\\segnoo59&\\segnoo59%\n"
                        "&\\segnoo59\\en\n"));
}

TEST(MidBar, AFinalBarLineIsRefused) {
  // Column 8 is the d: RD could still end the bar line's block until another note follows it.
  const Rejection rejections[] = {{"c24 RD d /", 8, "Unexpected mid-bar repeat command R*"}};
  expect_rejections(rejections);
}

}  // namespace
}  // namespace tov::test
