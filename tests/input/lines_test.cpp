/*
 * Checks the limit of 128 columns on input lines: text that just fills a line is kept whole, a
 * longer line stops the run, and a comment may go past the limit. Bars of known width pad the
 * inputs so that a chosen character lands in column 128 or 129. Accepted input is judged by
 * comparing its typeset output with that of the same music laid out in shorter lines.
 */
#include <string>

#include <gmock/gmock.h>

#include "support/piece.h"

namespace tov::test {
namespace {

using testing::HasSubstr;

/// Full bars on one line, 12 characters each.
std::string bars(int count) {
  std::string bars;
  for (int bar = 0; bar < count; ++bar) bars += "c44 d e f | ";
  return bars;
}

std::string ten_bars() { return bars(10); }

TEST(Lines, OfAllTheirColumnsEndWhereTheyEnd) {
  // Ten bars take 120 columns, so the f stands in column 128, and the line end alone must part it
  // from g0.
  const std::string full = ten_bars() + "c4 d e f";  // 128 characters
  ASSERT_EQ(full.size(), 128U);
  EXPECT_EQ(typeset({.music = full + "\ng0 /"}), typeset({.music = ten_bars() + "c4 d\ne f g0 /"}));
  // A number may end in the last column.
  const std::string number_last = bars(9) + std::string(11, ' ') + "c4 d e f4";
  // 108 columns of bars, 11 blanks and 9 columns of notes put the 4 of f4 in column 128.
  ASSERT_EQ(number_last.size(), 128U);
  EXPECT_EQ(typeset({.music = number_last + "\ng0 /"}), typeset({.music = bars(9) + "c4 d e f4\ng0 /"}));
  // The blanks put 12 in columns 127 and 128. The refusal needs 12 staves and 13 instruments, so
  // the first number must end with its line and not run on into the second.
  const std::string setup = std::string(126, ' ') + "12\n13";
  EXPECT_THAT(run_text(setup).console, HasSubstr("In setup data, cannot have more instruments than staves"));
}

TEST(Lines, ThatAreTooLongStopTheRun) {
  const std::string message = "This line is longer than 128 characters";
  // Music, blanks with more music after them, and the digits of f16 cross the limit in turn; the
  // column reported is the first one too many.
  const Rejection rejections[] = {
      {ten_bars() + "c4 d e f | g0 /", 129, message},
      {ten_bars() + "c4 d e f            g0 /", 129, message},
      {ten_bars() + "c4 d e f16 d e f /", 129, message},
  };
  expect_rejections(rejections);
  // In the title too, which would lose its end.
  Piece titled{.music = "Tt\n" + std::string(130, 'x') + "\nc04 /"};
  expect_error(run_text(titled.text()), 129, message);
}

TEST(Lines, ThatAreTooLongMayBeCommentsOrEndInOne) {
  const std::string comment = "% " + std::string(140, '-');
  EXPECT_EQ(typeset({.music = comment + "\nc04 /"}), typeset({.music = "c04 /"}));
  EXPECT_EQ(typeset({.music = "c04 / " + comment}), typeset({.music = "c04 /"}));
}

}  // namespace
}  // namespace tov::test
