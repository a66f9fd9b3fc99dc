/*
 * Checks how the setup data ahead of the music is read, refused and reported. One test reads a
 * line store directly and compares the resulting fields; the others run whole inputs and look at
 * the status, the console, the log or the written files. Faults are tied to a column, so the
 * expected columns depend on the exact spelling of each input.
 */
#include "input/setup.h"

#include <gmock/gmock.h>

#include "support/piece.h"

namespace tov::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

TEST(SetupData, IsReadWhereverItsNumbersStand) {
  MemoryHost host;
  Reporter reporter(host);
  // The numbers are spread over several lines, with a carriage return and a blank line between
  // them, and the word after the last number is passed over.
  const input::LineStore store(
      "---\n\\def\\a{}\n% dropped\n---\n4 -2\r\n\n3 1 6 8 0 6\n1.5 -2 2 9.5 16 .1 ignored\nOrgan\n\nbbt8\nout/ x\nc4 /",
      reporter);
  const input::Setup setup = input::read_setup(store, reporter);
  EXPECT_THAT(setup.leading_tex, ElementsAre("\\def\\a{}"));
  // The negative count -2 is followed by the staves of each instrument, 3 and 1: two bars within
  // the first, then an ampersand after its last staff.
  EXPECT_EQ(setup.ensemble.separators_up_to(3), "||&");
  // Lengths count 64th notes: six eighths of 8 make 48, and a pickup of 1.5 such beats makes 12.
  EXPECT_EQ(setup.meter.bar_length(), 48);
  EXPECT_EQ(setup.pickup_length(), 12);
  EXPECT_EQ(setup.key, -2);
  // The input asks for 9.5 systems, which is rounded up.
  EXPECT_EQ(setup.systems, 10);
  EXPECT_THAT(setup.instrument_names, ElementsAre("Organ", ""));
  EXPECT_EQ(setup.output_path, "out/");
  EXPECT_EQ(store[setup.first_music_line].text, "c4 /");
}

TEST(SetupData, IsRefusedOnTheRightStreams) {
  const struct {
    std::string input;
    std::string console;
    bool logged = false;
  } refusals[] = {
      {"---\n\\relax\n---", " You did not terminate type 0 TeX input with \"---\""},
      {"1 1 4 4 4 4 0 0 1 1 20 0\nFlute", " Input ended inside the setup data", true},
      {"% only a comment", " Input ended inside the setup data", true},
  };
  for (const auto& [input, console, logged] : refusals) {
    const Outcome outcome = run_text(input);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.console, EndsWith('\n' + console + '\n'));
    // Dropping the leading blank leaves the bare words to search for. For the unterminated TeX
    // block they must be missing from the log, though the console has them.
    EXPECT_EQ(outcome.log.find(console.substr(1)) != std::string::npos, logged) << console;
  }
}

TEST(SetupData, PointsAtWhatMakesNoSense) {
  // Two staves in one named instrument, so the next line needs exactly two clefs: bx fails at the
  // second symbol and btt at the third.
  const std::string numbers = "2 1 4 4 4 4 0 0 1 1 20 0\nPiano\n";
  // The last rows fix the order of the checks: 3 pages, 2 systems, size 21 and indentation 1.0
  // break three rules at once, and the indentation is reported. With indentation 0 the page count
  // is reported, and with 1 page the music size. The control character is appended as a char,
  // since a zero inside a literal would end the string there.
  const Rejection rejections[] = {
      {numbers + "bx", 2, "There should be a clef symbol here"},
      {numbers + "btt", 3, "There should be a blank here"},
      {numbers + "bt\nout", 3, R"(Last character of pathname is not "/",":", or "\")"},
      {numbers + "bt\n ./", 1, R"(Last character of pathname is not "/",":", or "\")"},
      {numbers + "bt\n./victim.txt" + '\0' + "/", 13, "Illegal control character in input"},
      {numbers + "bt\nout\t/", 4, "Illegal control character in file name"},
      {"0 0", 1, "In setup data, there must be at least one staff"},
      {"3 -2 1 1", 8, "In setup data, staves per instrument must add up to the number of staves"},
      {"1 1 0 4", 5, "In setup data, a bar must have 1-255 beats"},
      {"1 1 4 4 4 4 -1", 14, "In setup data, a pickup must last from a 64th note to 255 beats"},
      {"1 1.2.3", 7, "This is not a valid number"},
      {"1 12345678901", 13, "This number is too large"},
      {"25 1", 2, "In setup data, number of voices cannot exceed 24"},
      {"1 2", 3, "In setup data, cannot have more instruments than staves"},
      {"1 1 4 4 0 8", 11, "In setup data, with mtrnmp=0, mtrdnp must be <8"},
      {"1 1 4 -99999", 12, "You entered an invalid note-length value: -99999"},
      {"1 1 4 4 4 4 0 0 1 1 20 1.0", 26, "In setup data, fracindent must be <1"},
      {"1 1 4 4 4 4 0 0 3 2 21 1.0", 26, "In setup data, fracindent must be <1"},
      {"1 1 4 4 4 4 0 0 3 2 21 0", 19, "Error in input file: npages > nsyst"},
      {"1 1 4 4 4 4 0 0\n1 1 21 0", 6, "Musicsize must be 16, 20, 24, or 29"},
  };
  for (const auto& [input, column, message] : rejections) expect_error(run_text(input), column, message);
}

TEST(SetupData, BackslashesInThePathBecomeSlashes) {
  // The path holds two backslashes. They are replaced one at a time, with a notice after each, so
  // the first notice still shows the second backslash.
  const Outcome outcome = run_text("1 1 4 4 4 4 0 0 1 1 20 0\n\nt\nC:\\out\\\nc0 /");
  EXPECT_THAT(outcome.console, HasSubstr(" Changed pathname to C:/out\\\n Changed pathname to C:/out/\n"));
  EXPECT_THAT(outcome.log, Not(HasSubstr("Changed")));
  EXPECT_TRUE(outcome.host.files.contains("C:/out/piece.tex"));
}

}  // namespace
}  // namespace tov::test
