/*
 * Typesets short bars of two voices with the `AK` option and checks how far each rest is moved, as
 * told by the \raise or \lower before its symbol. `//` divides the voices, the lower one first.
 * Each row pairs an input with TeX that is expected for it.
 */
#include <gtest/gtest.h>

#include "support/piece.h"

namespace tov::test {
namespace {

const Piece keyboard = {.music = "AK ", .meter = "2 4 2 4"};

// The note after a rest counts before the one ahead of it: between d5 and a5 both rests get 8, the
// value for a5, not the 4 for d5. With no note after it, as in `a45 r`, a rest goes by the note
// before.
TEST(KeyboardRests, FollowTheirOwnVoice) {
  const Excerpt excerpts[] = {
      {"e24 //\n r4 d45 /", R"(\raise4\internote\qp)"},  // by whole spaces on the staff
      {"e24 //\n r4 b45 /", R"(\raise9\internote\qp)"},
      {"r4 c44 //\n e25 /", R"(\lower8\internote\qp)"},
      {"r8 a83 a4 //\n e25 /", R"(\lower9\internote\ds)"},
      {"e24 //\n d85 r r a85 /", R"(\raise8\internote\ds\raise8\internote\ds)"},
      {"e24 //\n d85 r rb a85 /", R"(\raise4\internote\ds\sk)"},
      {"e24 //\n a45 r /", R"(\raise8\internote\qp)"},
      {"e24 //\n [ d15 r d d ] d4 /", R"(\raise6\internote\qs)"},
  };
  expect_excerpts(excerpts, keyboard);
}

// The same `r4 d45` is raised by 4 over an e4 but by 8 over a d5. In the last row the other
// voice's d5 enters halfway through the rest, which still gets 4.
TEST(KeyboardRests, KeepClearOfTheOtherVoice) {
  const Excerpt excerpts[] = {
      {"d25 //\n r4 d45 /", R"(\raise8\internote\qp)"},
      {"r4 b44 //\n g24 /", R"(\lower8\internote\qp)"},
      {"r8 d85 d4 //\n r4 d45 /", R"(\raise4\internote\qp)"},
  };
  expect_excerpts(excerpts, keyboard);
}

// In the second row the rest meets later notes of the tuplet, all d5, and stays at 4. In the third
// the tuplet is over and a plain d5 pushes the rest to 8.
TEST(KeyboardRests, MeetOnlyTheFirstNoteOfATupletInTheOtherVoice) {
  const Excerpt excerpts[] = {
      {"d25x4n d d d //\n r4 d45 /", R"(\nextvoice\raise8\internote\qp)"},
      {"d25x4n d d d //\n d45 r /", R"(\sk\raise4\internote\qp)"},
      {"e44x3n e e d45 //\n d45 r /", R"(\raise8\internote\qp)"},  // the note after it counts again
      {"r2x3n e4 e //\n r4 d45 /", R"(\nextvoice\raise4\internote\qp)"},
      // Two tuplets that both start with a rest leave the two in place.
      {"r2x3n e4 e //\n r2x3n d5 d /", R"(\nextvoice\raise2\internote\qp)"},
  };
  expect_excerpts(excerpts, keyboard);
}

// The rows in turn: a height given by the user, rests in both voices at once, a voice without a
// note to follow, and `AK` in the row itself.
TEST(KeyboardRests, StayWhenPlacedSharedOrSwitchedOff) {
  const Excerpt excerpts[] = {
      {"e24 //\n r4+1 a45 /", R"(\raise1\internote\qp)"},
      {"r4 c44 //\n r4 a45 /", R"(\lower4\internote\qp\ql c\nextvoice\raise2\internote\qp)"},
      {"d25 //\n r4 r /", R"(\raise2\internote\qp\raise2\internote\qp)"},
      {"AK e24 //\n r4 a45 /", R"(\raise2\internote\qp)"},
  };
  expect_excerpts(excerpts, keyboard);
}

}  // namespace
}  // namespace tov::test
