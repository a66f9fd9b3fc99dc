/*
 * Checks where the music is cut into \pnotes groups and which width each group gets, by looking
 * for exact stretches of the typeset TeX. Most pieces set two staves with different rhythms side
 * by side; `&` divides the staves within a group and \en closes it.
 */
#include <gmock/gmock.h>

#include "support/piece.h"

namespace tov::test {
namespace {

using testing::HasSubstr;

TEST(SpacingBlocks, ABlockLastsWhileTheGapsAreEqual) {
  const Excerpt excerpts[] = {
      {"c24 d /\n e44 f g e /", R"(\pnotes{2.83}\hu c\sk\hu d&\qu e\qu f\qu g\qu e\en)"},
      {"c04 /\n e24 f4 g /", R"(\pnotes{4.00}\wh c&\hu e\en\pnotes{2.83}&\qu f\qu g\en)"},
      {"c24d d4 /\n e44 f g e /", R"(\pnotes{2.83}\hup c\sk\sk\qu d&\qu e)"},
      {"c44 d e f /\n e44 f g2 /", R"(\pnotes{2.83}\qu c\qu d\qu e\qu f&\qu e\qu f\hu g\en)"},
  };
  expect_excerpts(excerpts, {.clefs = "tt"});
}

// On the second and third beats only half notes sound, so each beat gets half the width of one.
TEST(SpacingBlocks, AGapThatNoNoteFillsIsSqueezed) {
  // A half note's gap has the width 4.00 in the test above, so each of its two beats gets 2.00
  // here, less than the 2.83 of a quarter that sounds.
  EXPECT_THAT(typeset({.music = "c44 d2 e4 /\n e24 f /", .clefs = "tt"}),
              HasSubstr(R"(\pnotes{2.83}\qu c&\hu e\en\pnotes{2.00}\hu d&\sk\hu f\en\pnotes{2.83}\qu e&\en)"));
}

TEST(SpacingBlocks, AClefInAnyStaffCutsTheBlockInAll) {
  const std::string tex = typeset({.music = "c44 d e f /\n g44 g Cb c43 c /", .clefs = "tt"});
  EXPECT_THAT(tex, HasSubstr(R"(\pnotes{2.83}\qu c\qu d&\qu g\qu g\en)"));
  EXPECT_THAT(tex, HasSubstr(R"(\pnotes{2.83}\qu e\qu f&\tovclef66)"));
}

// Only the first voice enters the clef, yet the second voice's last two notes become capitals too,
// the letters that `Speller` uses in the bass clef.
TEST(SpacingBlocks, ANewClefHoldsForBothVoicesFromItsTime) {
  EXPECT_THAT(typeset({.music = "c24 Cb c22 //\n e44 e e42 e /"}), HasSubstr(R"(\hl C\nextvoice\qu E\qu E\en)"));
}

// From 10 on one decimal is dropped to keep the length: 0.71 and 1.00, but 10.6.
TEST(SpacingBlocks, TheStepTakesFourCharacters) {
  EXPECT_THAT(typeset({.music = "c64a r r3 r1 r8 r4 r2 /"}), HasSubstr(R"(\pnotes{0.71}\ccccu c\qqs\en\pnotes{1.00})"));
  EXPECT_THAT(typeset({.music = "rpo /", .meter = "7 2 0 0"}), HasSubstr(R"(\pnotes{10.6}\pause\en)"));
}

}  // namespace
}  // namespace tov::test
