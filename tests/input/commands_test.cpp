/*
 * Checks how the commands for macros, meters and instrument keys are read. Sound input is typeset
 * and compared with the same music written out, or searched for a piece of TeX. Faulty input goes
 * through tables of music, column and message, where columns count from 1 within the line at
 * fault.
 */
#include <gmock/gmock.h>

#include "support/piece.h"

namespace tov::test {
namespace {

TEST(InputMacros, PlayAsIfTheirTextStoodThere) {
  // MR records and plays at once, while MS just saves until MP. Saving under a used number
  // replaces the old text. An "M" within a TeX string does not end the macro, text lines such as a
  // title are saved as well, and a call may stand late in a line: 9 + 115 characters put the last
  // MP1 at column 125.
  const std::pair<std::string, std::string> alike[] = {
      {"MR1 c44 d M MP1 /", "c44 d c44 d /"},
      {"MS20 c44\nd\ne M f44 MP20 /", "f44 c44 d e /"},
      {"MS1 c24 M MS1 d24 M MP1 MP1 /", "d24 d24 /"},
      {"MR2 \\Mordent c\\ c24 M MP2 /", "\\Mordent c\\ c24 \\Mordent c\\ c24 /"},
      {"MS1\nTt\nA title\nM MP1 c04 /", "Tt\nA title\nc04 /"},
      {"MS1 c24 M" + std::string(115, ' ') + "MP1\nd /", "c24 d /"},
  };
  for (const auto& [with_macros, written_out] : alike) {
    EXPECT_EQ(typeset({.music = with_macros, .has_own_tex = true}),
              typeset({.music = written_out, .has_own_tex = true}));
  }
}

TEST(InputMacros, AreRefusedWhenMisused) {
  // In "MR1 c4 Mx" the mark falls on the x, the ninth character. The row with quotes shows that a
  // backslash inside them opens no TeX string, which would have hidden the MP1 after it.
  const Rejection rejections[] = {
      {"Mx", 2, R"(Illegal character after "M" (macro))"},
      {"MR0", 3, R"(Must input number after "MR","MP", or "MS")"},
      {"MR1x", 4, "Macro number must be followed by a blank"},
      {"MR21 c0 M /", 4, "Macro number not in range 1-20"},
      {"MP3 /", 3, "Cannot play a macro that has not been recorded"},
      {"MP33 /", 4, "Cannot play a macro that has not been recorded"},
      {"MR1 c4 Mx", 9, "Improper macro termination"},
      {"MS1 c0 /", 4, "Input ended inside a macro"},
      {R"(MS1 "a\b" MP1 \x\ M MP1 c0 /)", 10, "Cannot use a macro inside a macro"},
      {"MS1\nARother\nM MP1 c0 /", 2, "Cannot include a file from inside a macro"},
      {"Tt", 2, "A line of text must follow this one"},
  };
  expect_rejections(rejections);
}

TEST(InputMacros, SavingInAHigherVoiceIsOnlyAWarning) {
  const Outcome outcome = run_soundly({.music = "c03 /\nMS1 c04 M MP1 /", .clefs = "bt"});
  EXPECT_THAT(outcome.console, testing::HasSubstr("\n\n *********WARNING*********\n\n\n WARNING in line 8, bar 1 "
                                                  "\"MS...\" only put in parts by velbrink if in voice #1\n  v\n"));
  // A warning leaves its line number here just as an error does, so a number other than 0 does not
  // prove that the run failed.
  EXPECT_EQ(outcome.host.files.at("tovaerr.dat"), "     8\n");
}

TEST(MeterCommand, HasAPackedAndASlashedForm) {
  // The first pair of numbers is the meter that counts, the second the printed one. In the packed
  // form a 1 takes the next digit with it, so 12161216 reads as 12, 16, 12, 16, and "o" stands for
  // a 1 alone.
  const Excerpt excerpts[] = {
      {"m3434 c2d /", "\\meterfrac{3}{4}"},       {"m12/8/12/8/ c0d /", "\\meterfrac{12}{8}"},
      {"m3/4/3/4 c2d /", "\\meterfrac{3}{4}"},    {"mo4o4 c4 /", "\\meterfrac{1}{4}"},
      {"m12161216 c2d /", "\\meterfrac{12}{16}"}, {"m34-34 c2d /", "\\meterfracS{3}{4}"},
  };
  expect_excerpts(excerpts, {.music = "c04 /\n"});
  const Rejection rejections[] = {
      {"m0434", 2, "Digit 0 not allowed here"},
      {"m34x4", 4, "Illegal character in meter"},
      {"m/4/3/4", 2, "Illegal character in meter"},
      {"m-3434", 3, "Only the printed meter can be negative"},
  };
  expect_rejections(rejections);
}

TEST(InstrumentKeys, AreRefusedWhenMalformed) {
  // The rows break the command one part further along each time: instrument, signed transposition,
  // signed key, then a blank or "i".
  const Rejection rejections[] = {
      {"Ki0", 3, "There must be an instrument number here"},
      {"Ki2+1+1", 4, "Instrument number out of range"},
      {"Ki1x", 4, R"(1st character after instrument number must be "+,-")"},
      {"Ki1+x", 5, "There must be a transposition amount here"},
      {"Ki1+2 ", 6, R"(1st character after transposition amount must be "+,-")"},
      {"Ki1+2-x", 7, "There must be a key indicator here"},
      {"Ki1+2+1x", 8, R"(There must be blank or "i" here)"},
  };
  expect_rejections(rejections);
}

}  // namespace
}  // namespace tov::test
