#include <gmock/gmock.h>

#include "score/system_spacing.h"
#include "support/piece.h"
#include "tex/line.h"

namespace tov::test {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(Movements, EndTheOldAndStartTheNew) {
  const std::string meter = "\\generalmeter{\\meterfrac{4}{4}}";
  const Excerpt excerpts[] = {
      {"/\nL2M+12i.1 c /", "count 2\n\\newmovement{12}01" + meter + "\\parindent 52pt\n\\alaligne\n\\pnotes"},
      {"Rr /\nL2M c /", "count 2\n\\newmovement021"},
      {"Rz /\nL2M c /", "count 2\n\\newmovement041"},
      {"/\nL2M Rz c /", "count 2\n\\newmovement041"},
      {"Rb /\nL2M Rd c /", "count 2\n\\setdoublebar\n\\newmovement011"},
      {"/\nL2Mc c /", "\\advance\\barno1\\startbarno\\barno\\newmovement001" + meter + "\\alaligne\n\\startbarno1\n"},
      {"/\nL2M K+0+0 c /", meter + "\\generalsignature{ 0}\\alaligne\n"},
      {"/\nL2M Cb c /", "count 2\n\\setclef16\\tovnewclefs\n\\newmovement"},
      // The bars of the block that still belong to the old movement keep their bar lines.
      {"Rd /\nm2222 c L2M c /", "count 2\n\\setdoublebar\n\\generalmeter{\\meterfrac{2}{2}}\\newtimes0"},
  };
  expect_excerpts(excerpts, {.music = "c04 ", .systems = 2});
}

TEST(Movements, WaitForTheirOwnSystem) {
  const std::string tex = typeset({.music = "c04 /\nc L3M c /", .systems = 3});
  EXPECT_THAT(tex, HasSubstr("count 2\n\\alaligne\n"));
  EXPECT_THAT(tex, HasSubstr("count 3\n\\newmovement001"));
  EXPECT_THAT(typeset({.music = "L1M c04 c /", .systems = 2}), Not(HasSubstr("\\newmovement")));
  // Each names the instruments, or not, as it starts.
  const std::string two_in_a_block = typeset({.music = "c04 /\nL2M+2r+ c | L3M+3 c /", .systems = 3});
  EXPECT_THAT(two_in_a_block, HasSubstr("\\setname1{ }% Bar count 2\n\\newmovement201"));
  EXPECT_THAT(two_in_a_block, HasSubstr("count 3\n\\setname1{}\\newmovement301"));
}

TEST(Movements, MayChangeTheInstruments) {
  const std::string tex = typeset({.music = "g84 g g g g g g g /\ng84 g g g g g g g /\nL2Mn12a c04 /\n"
                                            "L3Mn212bt c03 /\nCs c04 /",
                                   .clefs = "tt",
                                   .systems = 3});
  EXPECT_THAT(tex, HasSubstr("count 2\n\\newmovement001"));
  EXPECT_THAT(tex, HasSubstr("count 3\n\\setclef21\\tovnewclefs\n\\newmovement002"));
}

// Unshrunk, a page of one system has a top glue of 96 interlines and a staff distance of 212.3; one of two systems has
// 38.4 and 89.0.
TEST(Pages, EndWithTheirGlueAndTheUsersSkips) {
  const Excerpt excerpts[] = {
      // A quarter of the glue of the page, which is twice its top space.
      {"c c /",
       "\\stoppiece\\vskip48.0\\Interligne\\eject\\interstaff{89.0}\\contpiece\n"
       "\\znotes\\zcharnote{16}{\\titles{38.4}"},
      {"c c /", "count 3\n\\alaligne\n"},
      {"AV-.5+12 c c /",
       "\\stoppiece\\null\\vskip-0.5\\Internote\\vskip48.0\\Interligne\\eject"
       "\\null\\vskip12.0\\Internote\\interstaff"},
      {"AV-.5+12 c c /", "\\Endpiece\n\\vskip19.2\\Interligne\\eject\\endmuflex\n"},
      {"c /\nAV+3+4 c /", "\\Endpiece\n\\null\\vskip3.0\\Internote\\vskip19.2\\Interligne\\eject\\endmuflex\n\\bye"},
      {"AI2 Ai.5 c c /", "\\interstaff{44.5}"},
      {"AI0 Ai.5 c c /", "\\interstaff{0.0}"},
      {"Av c c /", "\\Interligne\\eject\\interstaff{10.0}"},
      {"Aph c c /", "{0}}\\en\\special{header=psslurs.pro}\\pnotes"},
      {"Ae c c /", "{0}}\\en\\starteq\\pnotes"},
  };
  expect_excerpts(excerpts, {.music = "Av c04 /\n", .pages = 2, .systems = 3});
}

// Four systems of two staves fill the page at a staff distance of 19.13 interlines, one system at 87.46. The page keeps
// its staves together at the compact 10 only where the distance that fills it is above 20, and a factor scales
// whichever it chose.
TEST(Pages, ScaleTheStaffDistanceThatTheyChose) {
  std::string four_systems;
  for (int system = 0; system < 4; ++system) four_systems += "c43 d e f /\nc45 d e f /\n";
  const std::string one_system = "c43 d e f /\nc45 d e f /\n";
  const std::pair<Piece, std::string> cases[] = {
      {{.music = four_systems, .systems = 4}, "\\staffbotmarg0pt\\interstaff{19.1}"},
      {{.music = "AI1.1 " + four_systems, .systems = 4}, "\\staffbotmarg0pt\\interstaff{21.0}"},
      // From about 1.4 on, the scaled distance would leave too little room for the systems, so they get as much as the
      // page holds, which still grows with the factor.
      {{.music = "AI1.3 " + four_systems, .systems = 4}, "\\staffbotmarg0pt\\interstaff{24.9}"},
      {{.music = "AI1.5 " + four_systems, .systems = 4}, "\\staffbotmarg0pt\\interstaff{27.2}"},
      {{.music = "AI2 " + four_systems, .systems = 4}, "\\staffbotmarg0pt\\interstaff{27.7}"},
      {{.music = "AI.5 " + four_systems, .systems = 4}, "\\staffbotmarg0pt\\interstaff{9.6}"},
      {{.music = one_system}, "\\staffbotmarg5\\Interligne\\interstaff{10}"},
      {{.music = "AI1.1 " + one_system}, "\\staffbotmarg5\\Interligne\\interstaff{11.0}"},
      {{.music = "Ai.5 " + one_system}, "\\staffbotmarg5\\Interligne\\interstaff{5.0}"},
      {{.music = "Av AI.9 " + one_system}, "\\staffbotmarg0pt\\interstaff{78.7}"},
  };
  for (auto [piece, line] : cases) {
    piece.clefs = "bt";
    piece.instruments = 1;
    EXPECT_THAT(typeset(piece), HasSubstr(line)) << piece.music;
  }
  // So also on a later page.
  const std::string tex =
      typeset({.music = "AI1.1 " + one_system + one_system, .clefs = "bt", .instruments = 1, .pages = 2, .systems = 2});
  EXPECT_THAT(tex, HasSubstr("\\vfill\\eject\\interstaff{11.0}\\contpiece"));
}

// Seven systems of two staves share a page at a staff distance of 10.4. Each stands out 5.5 interlines beyond its
// staves with the bass from C2 up and the bar number over the treble, and 6.5 where the heads of C6 to F6 reach
// level 16. TeX would then stack the page 746 points high, so the staves come closer. Nine such systems need more room
// than even the closest staves leave.
TEST(Pages, HoldTheSystemsThatWereAsked) {
  const auto page_of = [](const std::string& treble, int systems) {
    std::string music;
    for (int system = 0; system < systems; ++system) music += "c42 d e f /\n" + treble + " /\n";
    return Piece{.music = music, .clefs = "bt", .instruments = 1, .systems = systems};
  };
  const Outcome fits = run_text(page_of("f45 g a b", 7).text());
  EXPECT_THAT(fits.tex, HasSubstr("\\interstaff{10.4}"));
  const Outcome closer = run_text(page_of("c46 d e f", 7).text());
  EXPECT_THAT(closer.tex, HasSubstr("\\interstaff{10.2}"));
  EXPECT_THAT(closer.tex, HasSubstr("\\titles{1.6}"));
  EXPECT_EQ(closer.console, fits.console);

  const Outcome too_full = run_text(page_of("c46 d e f", 9).text());
  EXPECT_THAT(too_full.tex, HasSubstr("\\interstaff{7.9}"));
  EXPECT_THAT(too_full.console, HasSubstr("  Bar 9\n WARNING\n   Page 1 cannot hold its 9 systems, even with the staves"
                                          " as close\n   as they may stand: TeX will move some on to the next page.\n"
                                          "   8 fit there: ask for more pages, or start a page sooner (L with P).\n"));
}

TEST(Pages, EndWithTheirOwnGlueWhateverTheNextPageHolds) {
  std::string music;
  for (int block = 1; block <= 8; ++block) music += "c44 d e f | g a b c /\n";
  music += "L9P2 c44 d e f | g a b c /";
  const std::string tex = typeset({.music = music, .pages = 2, .systems = 9});
  EXPECT_THAT(tex, HasSubstr(R"(\titles{5.0})"));
  EXPECT_THAT(tex, HasSubstr(R"(\stoppiece\vskip2.5\Interligne\eject\interstaff{10.0}\contpiece)"));
}

TEST(Systems, RaiseTheBarNumberAndHeaderOverASlur) {
  // The slur ends on level 47, which is 12 above the middle line.
  const std::string music = "c06 s /\nh\nTrio\ng06 s /";
  const std::string tex = typeset({.music = music, .key = 1, .systems = 2});
  EXPECT_THAT(tex, HasSubstr("\\def\\raisebarno{11.5\\internote}\\alaligne\n\\def\\raisebarno{3.5\\internote}"));
  EXPECT_THAT(tex, HasSubstr("\\zcharnote{26}{\\bigfont"));

  // It comes from the bass staff, on which level 33 is 10 above the middle line.
  EXPECT_THAT(typeset({.music = "g04 s Ct g04 s /", .clefs = "b", .systems = 2}), HasSubstr("\\raisebarno{9.5"));

  const std::string behind_wide_key = typeset({.music = music, .key = 2, .systems = 2});
  EXPECT_THAT(behind_wide_key, Not(HasSubstr("\\raisebarno")));
  EXPECT_THAT(behind_wide_key, HasSubstr("\\zcharnote{18}{\\bigfont"));
}

/// The treble's second voice starts a slur on level 42, 7 above the middle line, which runs on while the staff has no
/// second voice. The first voice's slur, which ends higher or ends first, is another.
TEST(Systems, RaiseTheBarNumberOverTheSlurOfTheVoiceThatStartedIt) {
  const Excerpt excerpts[] = {
      {"c0 /\n( c05 //\n( b05 /\nc0 /\nc06 ) /", R"(\def\raisebarno{6.5\internote}\alaligne)"},
      {"c0 /\n(u c05 //\n( b05 /\nc0 /\nc06 ) /\nL2 c0 /\nc0 /", R"(\def\raisebarno{6.5\internote}\alaligne)"},
  };
  expect_excerpts(excerpts, {.clefs = "bt", .systems = 2});
}

TEST(Systems, BreakPostScriptSlursOnRequest) {
  EXPECT_THAT(typeset({.music = "Apl g04 s g s /", .systems = 2}), HasSubstr("}}\\en\\alaligne\n\\znotes\\off"));
  EXPECT_THAT(typeset({.music = "Ap g04 s g s /", .systems = 2}), HasSubstr("count 2\n\\alaligne\n\\pnotes"));
}

TEST(Systems, HaveFigureDropsOfTheirOwn) {
  const std::string tex = run_soundly({.music = "c02 6 d03 6 /", .clefs = "b", .systems = 2}).tex;
  EXPECT_THAT(tex, HasSubstr("\\input tov\n\\def\\fixdrop{\\advance\\sysno by 1\\ifcase\\sysno%\n"
                             "\\figdrop= 8 \\figdtwo= 4 \\or%\n\\figdrop= 4 \\figdtwo= 4 \\fi}%\n"));
  EXPECT_THAT(tex, HasSubstr("count 1\n\\fixdrop%\n"));
  EXPECT_THAT(tex, HasSubstr("count 2\n\\fixdrop%\n\\alaligne\n"));
}

TEST(Systems, ShowTheirProgressByPrintedBarNumbers) {
  const Outcome outcome = run_soundly({.music = "c44 /\nc0 rm4 c0 /", .pickup = "1"});
  EXPECT_THAT(outcome.console,
              HasSubstr("second TOV pass\n\n\n  Bar 0  Bar 1\n Multibar rest, bars   2-   5\n  Bar 6\n"));
}

/// A system with one space and one hard space, each of 12 points less one elemskip.
std::string spaces_in(score::Room planned) {
  tex::Document document;
  tex::Line line(document);
  score::SystemSpacing spacing;
  const score::Room room = {.points = 12, .elemskips = 1};
  spacing.fill_later(line.add_space(), room);
  line.end();
  spacing.fill_later(document.hard_space_line(), room);
  spacing.add({.points = 24, .elemskips = 2});
  spacing.close(planned, document);
  return document.text();
}

TEST(SystemSpacing, GivesEachSpaceWhatTheFactorLeavesWanting) {
  EXPECT_EQ(spaces_in({104, 12}), "\\ast{.50}%\n\\hardspace{ 4.0pt}%\n");
  EXPECT_EQ(spaces_in({224, 12}), "\\ast{.00}%\n\\hardspace{ 0.0pt}%\n");
  // Nothing is left over, or nothing is left to stretch.
  EXPECT_EQ(spaces_in({24, 12}), "\\ast{119.00}%\n\\hardspace{11.9pt}%\n");
  EXPECT_EQ(spaces_in({104, 2}), "\\ast{119.00}%\n\\hardspace{11.9pt}%\n");
}

TEST(SystemSpacing, TakesTheIndentationOfAMovementIntoTheLastSystem) {
  const std::string bar = "cs85 ds es fs gs as bs cs";
  const std::string music = "c84 d e f g a b c | c84 d e f g a b c /\nL2Mi.4 " + bar + " | " + bar + " | " + bar + " /";
  const std::string tex = typeset({.music = music, .systems = 2});
  EXPECT_THAT(tex, HasSubstr("\\parindent 209pt\n\\alaligne"));
  EXPECT_THAT(tex, HasSubstr(R"(\pnotes{2.00}\ast{.74}\ibl1{'d}1\sh c\qb1c\ast{1.48}\sh d)"));
}

}  // namespace
}  // namespace tov::test
