// Every refusal and warning that concerns bars, voices, blocks and commands.
#include <gmock/gmock.h>

#include "support/piece.h"

namespace tov::test {
namespace {

using testing::HasSubstr;
using testing::Not;

// The text brings its own separator, such as a trailing blank or newline, since nothing is put
// between the copies.
std::string repeated(const std::string& text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

// A bar has 64 units, of which the digit 0 takes 64, 2 takes 32, 4 takes 16 and 8 takes 8, and a
// dot "d" adds half: "c2d d2" is 48 + 32 = 80 and spans the bar line. In "c2d [ c8 d /" the notes
// do fill the bar, 48 + 8 + 8, so that the open beam is what gets refused. A new row likewise has
// to be sound up to the fault it aims at, or an earlier check answers instead.
TEST(ScanErrors, BarsAndVoices) {
  // The long rows go one past a limit. Twenty lines of ten notes make 200, so the "c" on the next
  // line is the 201st. In the row after it, 190 + 8 notes leave room for two of the xtuplet's
  // three, and its "e" in column 8 is the 201st. Columns start again at 1 on a new line of music.
  const Rejection rejections[] = {
      {"c4 | d", 4, "Bar line marker out of place"},
      {"c2d d2", 6, "This note spans a bar line"},
      {"c9", 2, "This note spans a bar line"},
      {"X:1 c0 X: c2d d2", 16, "This note spans a bar line"},
      {"c4 c2d .d", 7, "This note spans a bar line"},
      {"c4d c2 .d", 7, "This note spans a bar line"},
      {"c4 /", 4, "Block duration not divisible by lenbar"},
      {"X:1 c0 |", 8, "Bar ended with user-defined shift still on"},
      {"X:1 c0 d4", 10, "Bar ended with user-defined shift still on"},
      {"X:1 c0 /", 8, "Bar ended with user-defined shift still on"},
      {"c2d [ c8 d /", 12, "Block ended with forced beam open"},
      {"c0 //\nc0 //", 5, "Cannot have more than two voices on a staff"},
      {repeated("c ", 16), 32, "Cannot have more than 15 bars in an input block"},
      {repeated("c6 c c c c c c c c c\n", 20) + "c", 1, ">200 notes in line of music. Use smaller blocks"},
      {repeated("c6 c c c c c c c c c\n", 19) + "c c c c c c c c\nc8x3 d e", 8,
       ">200 notes in line of music. Use smaller blocks"},
      {"c4 rm4", 4, "Multibar rest must start at beginning of bar"},
      {"rm4 rm4", 5, "Multibar rest only OK at one time per block"},
      {"rm0", 3, R"(Expected an integer after "rm")"},
      {"rm4b", 3, R"(Illegal character after "rm")"},
  };
  expect_rejections(rejections);
}

// The pickup is one quarter, 16 units: "c2" is too long for it, and the rows that are to get
// further start with "c4". Two staves let a row end its first voice with "/" and put the fault
// into the second, as with "rm4" against "rm5".
TEST(ScanErrors, PickupsAndUpperStaves) {
  const Rejection rejections[] = {
      {"c2", 3, "Pickup bar length disagrees with mtrnum0"},
      {"c4d", 3, "This note spans a bar line"},
      {"c4 /\n/", 1, "Block duration not equal to voice 1"},
      {"c4 rm4 /\nc4 rm5", 6, "Must enter same multi-bar rest in every voice"},
      {"c4 c0 rm4 /\nc4 rm4", 6, "Must enter same multi-bar rest in every voice"},
      {"c4 /\nV1", 1, "Voltas are only allowed in voice #1"},
  };
  expect_rejections(rejections, {.clefs = "bt", .pickup = "1"});
}

// With two staves "AS- " gives one of the two signs it needs, and is refused at the blank in
// column 4.
TEST(ScanErrors, Options) {
  const Rejection rejections[] = {
      {"Aa ", 3, R"(After "Aa", need decimal number)"},
      {"AS- ", 4, R"(After "AS", need nv instances of "s,t,-,0")"},
      {"Apl+x", 5, R"(Only letters allowed here are "s","h","t","c")"},
      {R"( AN1"a")", 3, R"("AN" must start in column 1)"},
      {R"(AN13"a")", 2, R"("AN" must be followed by inst. #, then quote)"},
      {R"(AN12"a)", 2, R"(In "AN", file name must be in quotes)"},
      {"Ac5", 3, R"(Only "l" or "4" is allowed here)"},
      {"AV1", 3, R"(Only "+" or "-" is allowed here)"},
      {"AV+x", 4, R"(A number for vert shift before \eject must start here)"},
      {"AV+1 ", 5, R"(Only "+" or "-" is allowed here)"},
      {"AV+1-x", 6, R"(A number for vert shift after \eject must start here)"},
      {"ApL", 3, R"(After "A" must follow one of abcdeiILNprRsSTvV)"},
  };
  expect_rejections(rejections, {.clefs = "bt"});
}

// Several commands are legal in themselves and refused for their place: after a note, in a later
// block, or in a second voice, which "//" announces. "K+0+2 c K+0-1" marks column 14, one past its
// 13 characters, because the second change is read to its end first.
TEST(ScanErrors, Commands) {
  const Rejection rejections[] = {
      {"Knx", 3, R"("K" (transpose or key change) must be followed by "+,-,i,n")"},
      {"K+x", 3, "1st +/- must be followed by a number"},
      {"K+0 ", 4, R"(1st number after "K" must be followed by "+,-")"},
      {"c /\nK-0+2", 6, "Transposition must be at top of first input block"},
      {"K+0+2 c K+0-1", 14, "Only one key change allowed per input block"},
      {"c m3434", 3, "Meter change only OK in voice 1, at start of block"},
      {"C9", 2, "Must have t,s,m,a,n,r,b,f or 0-8 after C"},
      {"c //\nCb", 1, "Clef change must go in the first voice of the staff"},
      {"c //\nRd", 1, "Repeats can only go in voice 1"},
      {"Rlx", 3, R"(Illegal character after "R" (repeat/double bar))"},
      {"c P", 3, "Only allowed at beginning of block"},
      {R"(P2c"a\")", 4, "Missing close quote after page number command (P)"},
      {"P2x", 3, R"(Only "l","r","c" or digit allowed after "P")"},
      {"Wx", 2, "Expected a number to start here"},
      {"c I", 3, "MIDI stuff only allowed at start of block"},
  };
  expect_rejections(rejections);
}

// The limits on a page's size are in points whatever the unit: 300 inches at 72 points are 21600,
// beyond 16383, and .4 is below 1.
TEST(ScanErrors, PageCommands) {
  const Rejection rejections[] = {
      {"c /\nS5", 1, R"("S" can only be in first input block)"},
      {"S0", 2, R"(A digit must follow "S")"},
      {"S5Px", 4, "Must have a number here"},
      {"S5x", 3, R"(Illegal character in "S" symbol)"},
      {"S5m 0", 5, "Musicsize must be 1-99"},
      {"hx", 2, R"(Illegal character after "l", "w", or "h")"},
      {"c /\nw500", 2, "Symbol must go at top of first input block"},
      {"w19c", 4, R"(Illegal unit; must be "p","i",or"m")"},
      {"w19mm", 5, "This character should be a blank"},
      {"w.4", 3, "Page dimension must be 1-16383 points"},
      {"h300i", 4, "Page dimension must be 1-16383 points"},
      {"l+5", 2, R"("+" or "-" not permitted here)"},
      {"h+0", 3, "There must be a digit here"},
      {"w ", 2, R"(Symbol "w" (width) must be followed by a digit)"},
      {" h", 2, R"("h" or "l" must be first character in line)"},
      {"Tx", 2, R"(Must put "i", "t", or "c" after "T")"},
  };
  expect_rejections(rejections);
}

// The piece has three staves for two instruments, and the first instrument has two of them. So
// "n211", which takes instrument 1 twice, asks for four staves, and "n11b8" still needs a second
// clef after its "b". "n12t" is complete with one clef and is refused for its place after a note.
TEST(ScanErrors, ForcedBreaks) {
  const Rejection rejections[] = {
      {"L0", 2, "Need integer to define forced line break"},
      {"L3 c L3", 7, "You already forced a line break at a later line"},
      {"L10", 4, "Forced line break at line num > nsyst"},
      {"L3x", 3, R"(Must have " ", "P", or "M" here)"},
      {"L3Px", 4, "Need integer to define forced page break"},
      {"L4P3", 4, "Forced page break at page num > npages"},
      {"L2P2 L3 L4P2", 12, "Forced page break numbers must increase"},
      {"L2P2x", 5, "Illegal character in linebreak symbol"},
      {"L2M+0", 5, "Integer required here"},
      {"L2Mi0.1", 5, "Decimal number required here"},
      {"L2Mi1", 5, "Indentation at movement break must be <1"},
      {"L2Mrx", 5, R"(Must have "+" or "-" after "r" as movement break option)"},
      {"L2Mcx", 5, "Illegal character after Movement break symbol"},
      {"L2Mn0", 5, "Illegal new number of instruments 0 at movement break"},
      {"L2Mn:31", 7, "Illegal new number of instruments 31 at movement break"},
      {"L2Mn3", 5, "New number of instruments must be <= original"},
      {"L2Mn2 1", 6, "Illegal instrument number   at movement break"},
      {"L2Mn1:1x", 8, "Illegal 2-digit instrument number 1x at movement break"},
      {"L2Mn1:10", 8, "New instrument number must be <= original noinst"},
      {"L2Mn211", 7, "New number of staves must be <= original"},
      {"L2Mn11b8", 8, "Must have t,s,m,a,n,r,b,f or 1-7 as clef symbol here"},
      {"c L2Mn12t", 6, "New instruments only OK in voice 1, at start of block"},
  };
  // The rows depend on these sizes: "L10" is one past the systems, "P3" one past the pages and
  // "n3" one past the instruments.
  expect_rejections(rejections, {.clefs = "btt", .instruments = 2, .pages = 2, .systems = 9});
}

struct Report {
  Piece piece;
  // 1 in the rows that are refused, 0 where the run gets to its end, with or without a warning.
  int status;
  // A part of the console text. A leading "^" and newline tie it to the marker under the refused
  // column, which it then has to follow directly.
  std::string console;
};

TEST(ScanReports, SayMoreThanTheErrorLine) {
  const std::string twelve(12, 't');
  // Byte E9 is expected as 233, so characters have to be read as unsigned. In the pickup row the
  // notes take 16 + 64 + 32 units; less the pickup's 16 that is 96, which is no multiple of 64. In
  // the last row "rm8" comes after bar 1 and covers bars 2 to 9.
  const Report reports[] = {
      {{"c0 q"}, 1, " ASCII code: 113\n\n\n ERROR in line 6, bar 2 This character is not allowed here\n"},
      {{"c0 \xE9"}, 1, "^\n ASCII code: 233\n"},
      {{"c0q"}, 1, "^\n ASCII code: 113\n"},
      {{"AL"}, 1, "^\n For AS, since ver. 2.7, must only have noinst args.\n"},
      {{"[2"},
       1,
       "^\n You will have to edit older sources to meet this rqmt,\n"
       " but it was needed to allow 2-digit height adjustments.\n Sorry for the inconvenience.  --The Management\n"},
      {{"c54 d e f /"}, 1, "line 6, bar 1 You entered an invalid note-length value: 5\n  v\n"},
      {{.music = "c4 c0 c2 /", .pickup = "1"}, 1, "^\n lenbar, timesofar are 64 96\n"},
      {{"c0 c /\nc /", "bt"}, 1, "\n # of bars in voice 1, current voice: 2 1\n"},
      {{"c0 /\nc0 //\nm3434", "bt"}, 1, "^\n voice number is 3\n"},
      {{"rm4 /\nrp /", "bt"}, 1, "line 8, bar 1 You must enter the same multibar rest in ALL parts\n    v\n"},
      {{"rm4 /\nc2 c /\nrm4 /", "btt"}, 1, "You must enter the same multibar rest in ALL parts"},
      {{"rm4 //\nr0 /"}, 1, "You must enter the same multibar rest in ALL parts"},
      {{"rm4 /\nrm4 /\nq", "bt"}, 1, "bar 5 This character"},
      {{repeated("c0 //\nc /\n", 12), twelve + 't'}, 1, " Cannot have more than 24 lines of music at once\n"},
      {{repeated(repeated("c6 c c c c c c c\n", 8) + "/\n", 10), "tttttttttt"},
       1,
       "line 104, bar 1 Cannot have more than 600 notes per bar, stopping\n"},
      {{"I\n" + repeated("c0 //\nc /\n", 4), twelve},
       1,
       "line 24, bar 1 Sorry but MIDI does not work with more than 15 voices\n"},
      {{repeated("c0 //\nc /\n", 4) + repeated("c /\n", 8) + "I", twelve}, 1, "bar 2 Sorry but MIDI does not work"},
      {{"c04+ /"}, 0, "^\n explicitly specified.  May need to edit old editions\n"},
      {{"c2+,d3 e4 /"}, 0, "Before version 1.2, +/- was ignored if octave was\n"},
      // What a voice leaves on at its end stands in its last bar.
      {{"c0 o.: /"}, 0, "WARNING in line 6, bar 1 Block ended with repeated ornament still on\n"},
      {{"c2L1: c /"}, 0, "bar 1 Block ended with sticky stemshrink still on\n"},
      {{"c44 d e f | c0 o.: /"}, 0, "WARNING in line 6, bar 2 Block ended with repeated ornament still on\n"},
      {{"c0 V1st c Vb2nd c Vx c /"}, 0, "There is more than one volta in this input block.\n"},
      {{"V1 c0 Vx c /"},
       0,
       "^\n This may work in a score, but WILL NOT work in parts.\n"
       " Safest to have only 1 volta per block, at the start of the block\n"},
      {{"c0 d"},
       0,
       "\n WARNING:\n Last non-blank character is \"d\", not \"/,%\"\n ASCII code: 100\n appending <blank>/\n"},
      {{"c0 /\nc /\nd /", "bt"}, 0, " WARNING: Input ended in the middle of a block, which is left out\n"},
      {{"c44 d e f | g a b c /\nIt96"}, 0, "\n Last non-blank character is \"6\", not \"/,%\"\n ASCII code: 54\n"},
      {{.music = "r4 c0 rm8 c0 /", .pickup = "1"},
       0,
       "\n  Bar 0  Bar 1\n Multibar rest, bars   2-   9\n  Bar 10\n Done"},
  };
  for (const Report& report : reports) {
    SCOPED_TRACE(report.piece.music);
    const Outcome outcome = run_text(report.piece.text());
    EXPECT_EQ(outcome.status, report.status);
    EXPECT_THAT(outcome.console, HasSubstr(report.console));
  }
}

TEST(ScanReports, TheRestOfALineAfterAVoiceIsIgnored) {
  for (const char* music : {"c44 d e f | c0 /garbage", "c44 d e f | c0 /% a comment"}) {
    // The expected part runs from the bars to the end of the pass, so a bar or message made from
    // the ignored text would break it.
    EXPECT_THAT(run_soundly({music}).console, HasSubstr("  Bar 1  Bar 2\n Done with first pass")) << music;
  }
}

TEST(ScanReports, BlockWithoutNotesNeedsNoWarning) {
  // The music is a block of two empty voices, a full block, and then one empty voice where two are
  // due. With a note in that last voice, as in "c0 /\nc /\nd /" above, the half block does draw a
  // warning.
  EXPECT_THAT(run_soundly({"/\n/\nc0 /\nc /\n/", "bt"}).console, Not(HasSubstr("WARNING")));
}

TEST(ScanReports, ForcedBreakWithoutPageCountAsksFirst) {
  const Piece piece = {.music = "c0 L2 c /", .pages = 0};
  // The first element names std::pair, and the list's type is deduced from it. An empty line
  // counts as a refusal, like "n".
  for (const auto& [answer, status] : {std::pair{"y", 0}, {"Yes", 0}, {"n", 1}, {"", 1}}) {
    MemoryHost host;
    host.typed_lines = {answer};
    const Outcome outcome = run_text(piece.text(), host);
    EXPECT_EQ(outcome.status, status) << answer;
    EXPECT_THAT(outcome.console,
                HasSubstr("\n WARNING! You forced a line break at line 2 but npage = 0.  Continue?\n"));
  }
}

}  // namespace
}  // namespace tov::test
