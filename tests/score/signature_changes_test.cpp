/*
 * Checks the TeX that key and meter changes give inside a system, before the first note, at a line
 * break and at a page break. Each test pairs music with text expected in the output and hands the
 * pairs to expect_excerpts. Outside the opening test the cases share a first bar of c04 and make
 * their change after it. The fragments below are joined into many expectations, so an edit to one
 * moves several cases at once.
 */
#include <gmock/gmock.h>

#include "support/piece.h"

namespace tov::test {
namespace {

using testing::HasSubstr;
using testing::Not;

const std::string back_up = "\\addspace{-\\afterruleskip}";
const std::string in_place = "\\zchangecontext\\addspace{-.5\\afterruleskip}";
const std::string two_two = "\\generalmeter{\\meterfrac{2}{2}}";
const std::string two_flats = "\\generalsignature{-2}";

// A key change alone backs up behind \xbar, while one beside a printed meter has no \xbar and ends
// in \xchangecontext. m2200 prints no meter, so its bar line stays plain. In the third case the
// sign that Ki1 set in bar 2 is given again with the general change of bar 3.
TEST(SignatureChanges, WithinASystem) {
  const Excerpt excerpts[] = {
      {"K+0-2 c /", "count 2\n\\xbar" + back_up + two_flats + in_place + "\\pnotes"},
      {"Ki1+0+1 Kn+0-2 c /", two_flats + "\\setsign11\\ignorenats" + in_place},
      {"Ki1+0+1 c /\nK+0-2 c /", "count 3\n\\xbar" + back_up + two_flats + "\\setsign11" + in_place},
      {"m2222 c c /", "count 2\n" + two_two + "\\newtimes0\\pnotes{5.66}\\wh c\\en% Bar count 3\n\\xbar\n"},
      {"m2200 c /", "count 2\n\\xbar\n"},
      {"m2222 K+0-2 c /", "count 2\n" + two_two + two_flats + "\\xchangecontext\\pnotes"},
      {"m2222 /\nc /", "count 2\n" + two_two + "\\newtimes0"},
      {"K+0-2 rm2 /", "\\mbrest2{-4}0"},
      {"m2200 rm2 /", "\\mbrest200"},
  };
  expect_excerpts(excerpts, {.music = "c04 /\n"});
}

// Changes of key before the first note add up: +1 and then -2 open the page with -1. The "count 1"
// cases check that no change is left over for the first bar.
TEST(SignatureChanges, BeforeTheFirstNoteOpenThePage) {
  // Runs up to \parindent, so nothing may come between the meter and it.
  const std::string opening = "\\generalsignature{ 2}\\generalmeter{\\meterfrac{3}{4}}\\parindent";
  const Excerpt excerpts[] = {
      {"m3434 K+0+2 c44 d e /", opening},
      {"m3434 K+0+2 c44 d e /", "count 1\n\\pnotes{2.83}\\qu c"},
      {"m3434 c44 d e //\nKn+0+2 c44 d e /", opening},
      {"m3434 c44 d e //\nKn+0+2 c44 d e /", "count 1\n\\pnotes{2.83}\\ql c"},
      {"K+0-2 c04 /", "\\generalsignature{-2}\\generalmeter{\\meterfrac{4}{4}}"},
      {"K+1+1 K+0-2 c04 /", "\\generalsignature{-1}\\generalmeter{\\meterfrac{4}{4}}"},
      {"m2222 c04 c /", "count 1\n\\pnotes{5.66}\\wh c\\en% Bar count 2\n\\xbar\n"},
      {"K+0+3 c04 /", "\\def\\raisebarno{4.5\\internote}"},
  };
  expect_excerpts(excerpts);
  // The same three sharps leave the bar number where it was if they come only in bar 2.
  EXPECT_THAT(typeset({"c04 | K+0+3 c /"}), Not(HasSubstr("raisebarno")));
}

// The key stands once, at the end of the old line; a printed meter stands there and again on the
// new line.
TEST(SignatureChanges, AtALineBreak) {
  const std::string old_end = "count 2\n\\xbar" + back_up + two_flats + "\\advance\\barno-1";
  const std::string line_break = "\\xchangecontext" + back_up + "\\zstoppiece\\TOVbarnotrue\\contpiece";
  const Excerpt excerpts[] = {
      {"K+0-2 c /", old_end + line_break + "\\pnotes"},
      {"m2222 Kn+0-2 c /",
       old_end + two_two + "\\ignorenats" + line_break + back_up + two_two + "\\ignorenats\\zchangecontext\n\\pnotes"},
      {"m2222 c /", "count 2\n" + two_two + "\\let\\bnat\\barnoadd\\def\\barnoadd{\\empty}\\xchangecontext" + back_up +
                        "\\zalaligne\\let\\barnoadd\\bnat\n" + two_two + back_up + "\\zchangecontext\n\\pnotes"},
      {"m2200 c /", "count 2\n\\alaligne\n\\pnotes"},
  };
  expect_excerpts(excerpts, {.music = "c04 /\n", .systems = 2});
}

// Here m2200 still needs the \barnoadd detour, though at a line break it needs nothing. A new
// movement prints meter and key before \stoppiece and repeats neither after the turn.
TEST(SignatureChanges, AtAPageBreak) {
  const std::string turn = "\\vfill\\eject\\interstaff{10.0}\\contpiece\n";
  const std::string key = "\\xbar" + back_up + two_flats + "\\zchangecontext" + back_up + "\\zstoppiece\\TOVbarnotrue";
  const std::string meter =
      "\\xchangecontext" + back_up + "\\let\\bnat\\barnoadd\\def\\barnoadd{\\let\\barnoadd\\bnat}\\zstoppiece";
  const Excerpt excerpts[] = {
      {"c /", "count 2\n\\stoppiece" + turn + "\\znotes"},
      {"K+0-2 c /", "count 2\n" + key + turn + "\\znotes"},
      {"m2222 c /", "count 2\n" + two_two + meter + turn + two_two + "\\newtimes2\\znotes"},
      {"m2200 c /", "count 2\n" + meter + turn + "\\znotes"},
      {"m2222 K+0-2 c /", "count 2\n" + two_two + key + turn + two_two + "\\newtimes2\\znotes"},
      {"L2P2M m2222 K+0-2 c /", "count 2\n\\newmovement001" + two_two + two_flats + "\\stoppiece" + turn + "\\znotes"},
  };
  expect_excerpts(excerpts, {.music = "c04 /\n", .pages = 2, .systems = 2});
}

}  // namespace
}  // namespace tov::test
