/*
 * Checks what is written before the first note: page and size settings, instruments, clefs,
 * signatures and meter, the user's TeX, and the title block with its glue. Options typed at the
 * start of the music are traced to the TeX that they cause. The title tests read the arguments of
 * \titles, where glue and text take turns: glue, instrument, glue, title, glue, composer, glue.
 */
#include <gmock/gmock.h>

#include "support/piece.h"

namespace tov::test {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(Preamble, FollowsTheOptionsOfTheFirstBlock) {
  // Each row names neighbouring commands where their order matters, such as the size before its
  // meter font. Ki1 gives the first instrument a signature of its own by \setsign and leaves the
  // general one at 0.
  const Excerpt excerpts[] = {
      {"Ap c04 /", "\\setmaxinstruments{24}\\input musixps\n\\normalmusicsize"},
      {"S1m24 c04 /", "\\largemusicsize\\def\\meterfont{\\meterlargefont}\\nopagenumbers"},
      {"S1m29 c04 /", "\\Largemusicsize\\def\\meterfont{\\meterLargefont}\\nopagenumbers"},
      {"ASt c04 /", "\\normalmusicsize\\setsize1\\tinyvalue\\nopagenumbers"},
      {"Ac4 c04 /", "\\hsize=499pt\n\\vsize745pt\n\\hoffset-24pt\n\\voffset-24pt\n\\def\\nbinstruments{1}\n"},
      {"Aa1.5 c04 /", "\\afterruleskip1.500pt"},
      {"Av c04 /", "\\staffbotmarg0pt\\interstaff{212.3}\\relax\n\\nostartrule\n"},
      {"K+2+3 c04 /", "\\vsize740pt\n\\def\\raisebarno{4.5\\internote}\n"},
      {"Ki1+1-2 c04 /", "\\generalsignature{ 0}\\setsign1{-2}\\generalmeter"},
      {"AT c04 /", "\\let\\unbkt\\downtuplet\\startmuflex"},
      {"S1m16 c04 6 /", "\\addspace\\afterruleskip\\def\\figfont{\\eightrm}"},
  };
  expect_excerpts(excerpts);
}

TEST(Preamble, BracesInstrumentNumbersFromTen) {
  // TeX takes a single digit as a whole argument, so 9 can stand bare, but of a bare 10 only the 1
  // would be taken. The nine zeros keep the other staves at normal size and the s makes the tenth
  // small.
  std::string music = "AS000000000s ";
  for (int staff = 0; staff < 10; ++staff) music += "c04 /\n";
  const std::string tex = typeset({.music = music, .clefs = "tttttttta8"});
  EXPECT_THAT(tex, HasSubstr("\\setsize{10}\\smallvalue"));
  EXPECT_THAT(tex, HasSubstr("\\setstaffs91\n\\setclef93\n\\setname9{ }\n\\setstaffs{10}1\n\\setclef{10}0\n"
                             "\\settrebleclefsymbol{10}\\treblelowoct\\setname{10}{ }\n"));
  EXPECT_THAT(tex, Not(HasSubstr("\\nostartrule")));
}

TEST(Preamble, PrintsEachKindOfMeter) {
  // These are the last two of the meter's four numbers, the printed ones; the bar stays 4/4. "4 0"
  // prints nothing, so \parindent must follow the signature directly.
  const std::pair<std::string, std::string> meters[] = {
      {"12 16", "\\generalmeter{\\meterfrac{12}{16}}"},
      {"-3 4", "\\generalmeter{\\meterfracS{3}{4}}"},
      {"0 3", "\\generalmeter{\\meterN3}"},
      {"0 5", "\\generalmeter\\allabreve"},
      {"0 6", "\\generalmeter\\meterC"},
      {"0 7", "\\generalmeter\\meterIIIS"},
      {"4 0", ""},
  };
  for (const auto& [printed, tex] : meters) {
    EXPECT_THAT(typeset({.music = "c04 /", .meter = "4 4 " + printed}),
                HasSubstr("\\generalsignature{ 0}" + tex + "\\parindent"));
  }
}

TEST(Preamble, PutsTheUsersTexInItsPlaces) {
  const Piece piece = {.music = "\\\\two\\ \\\\\\ask three\\ cd14 c3 c8 c4 c2 /"};
  const std::string tex = run_text("---\n\\zero\n---\n" + piece.text()).tex;
  EXPECT_THAT(tex, HasSubstr("%%\n\\zero\n\\input musixtex\n\\input tov\n"));
  EXPECT_THAT(tex, HasSubstr("\\readmod{piece}\n\\two%\n\\startmuflex"));
  EXPECT_THAT(tex, HasSubstr("\\afterruleskip%\n\\ask three%\n"));
}

// One system under a title and a composer leaves 137.4 interlines for 1.35 units of glue.
TEST(Titles, ShareThePagesGlue) {
  // A unit is 137.4 / 1.35 = 101.8 interlines. The first row takes .5 of it above the title, .4
  // under it and .2 under the composer: 50.9, 40.7 and 20.4. Without Av each glue beside a text is
  // 2.0. Tt-7 lowers the block from 16 to 9.
  const Excerpt excerpts[] = {
      {"Av\nTt\nSonata\nTc\nOp. 1\nc04 /", "\\zcharnote{16}{\\titles{50.9}{}{0}{Sonata}{40.7}{Op. 1}{20.4}}\\en"},
      {"Av\nTi\nFlute\nTt-7\nSonata\nc04 /", "\\zcharnote{9}{\\titles{35.2}{Flute}{28.2}{Sonata}{56.4}{}{0}}\\en"},
      {"Ti\nFlute\nTt-7\nSonata\nc04 /", "\\zcharnote{16}{\\titles{2.0}{Flute}{2.0}{Sonata}{2.0}{}{0}}\\en"},
      {"Tt\nSonata\nTi\n cancelled\nc04 /", "\\zcharnote{16}{\\titles{2.0}{}{0}{}{0}{}{0}}\\en"},
  };
  expect_excerpts(excerpts);
}

// A heading in the first system stands at the titles' foot: they end 15 pt, 3 interlines, above it, more when it is
// raised; more glue than that the page keeps.
TEST(Titles, StandAboveTheFirstSystemsHeading) {
  // Without a composer the title's 2.0 and a last 1.0 make up the 3 interlines. In the third row
  // h+4 raises the heading by 2 interlines, so 3.0 becomes 5.0. With Av the 20.4 is more than
  // enough and stays.
  const Excerpt excerpts[] = {
      {"Tt\nSonata\nTc\nOp. 1\nh\nI. Allegro\nc04 /", "{Sonata}{2.0}{Op. 1}{3.0}}\\en"},
      {"Tt\nSonata\nh\nI. Allegro\nc04 /", "{Sonata}{2.0}{}{1.0}}\\en"},
      {"Tt\nSonata\nTc\nOp. 1\nh+4\nI. Allegro\nc04 /", "{Sonata}{2.0}{Op. 1}{5.0}}\\en"},
      {"Av\nTt\nSonata\nTc\nOp. 1\nh\nI. Allegro\nc04 /", "{Op. 1}{20.4}}\\en"},
  };
  expect_excerpts(excerpts);
}

// Titles raised by 4 levels stand 2 interlines higher already: the glue under them need only be 1 interline.
TEST(Titles, RaisedStandAboveTheHeadingWithLessGlue) {
  const std::string bars = "c04 | c | c | c | c | c | c | c | c | c | c | c /";
  const auto titles = [&](const std::string& title) {
    return typeset({.music = "Av\nTc\nOp. 1\n" + title + "\nSonata\nh\nI. Allegro\n" + bars, .systems = 12});
  };
  EXPECT_THAT(titles("Tt"), HasSubstr("{Sonata}{1.0}{Op. 1}{3.0}}\\en"));
  EXPECT_THAT(titles("Tt+4"), HasSubstr("{Sonata}{1.0}{Op. 1}{1.0}}\\en"));
}

TEST(Titles, WaitForTheNextPageAndKeepOnlyTheTitle) {
  const std::string tex =
      typeset({.music = "Ti\nFlute\nTt\nSonata\nc04 /\nTc\nAnon\nc /\nc /", .pages = 3, .systems = 3});
  EXPECT_THAT(tex, HasSubstr("\\contpiece\n\\znotes\\zcharnote{16}{\\titles{2.0}{}{0}{Sonata}{2.0}{Anon}{2.0}}"));
  EXPECT_THAT(tex, HasSubstr("\\contpiece\n\\znotes\\zcharnote{16}{\\titles{2.0}{}{0}{}{0}{}{0}}"));
}

TEST(Titles, WarnWhenTheTitleIsMissing) {
  const Outcome outcome = run_soundly({.music = "Tc\nAnon\nc04 /"});
  EXPECT_THAT(outcome.log, HasSubstr(" \nWARNING\n  In a title block, you have specified instrument and/or\n"
                                     "  composer but no title for the piece.\n"));
  // The piece is still typeset: the empty title keeps its place and its glue of 2.0 above the
  // composer.
  EXPECT_THAT(outcome.tex, HasSubstr("\n{}{2.0}{Anon}{2.0}}\\en%\n"));
}

}  // namespace
}  // namespace tov::test
