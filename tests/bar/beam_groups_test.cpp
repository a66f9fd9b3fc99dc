#include <regex>
#include <utility>

#include <gmock/gmock.h>

#include "support/piece.h"

namespace tov::test {
namespace {

/// The notes of a TeX file as "o", with brackets around those that share a beam.
std::string grouping_of(const std::string& tex) {
  static const std::regex symbol(R"(\\(?:(ib+[ul])|(tb[ul])|qb|(?:c+|q|h)[ul]))");
  std::string grouping;
  bool closing = false;
  for (std::sregex_iterator match(tex.begin() + tex.find("\\pnotes"), tex.end(), symbol), end; match != end; ++match) {
    if ((*match)[1].matched) {
      grouping += '[';
    } else if ((*match)[2].matched) {
      closing = true;
    } else {
      grouping += std::exchange(closing, false) ? "o]" : "o";
    }
  }
  return grouping;
}

TEST(BeamGroups, FollowTheMeter) {
  const struct {
    std::string meter;
    std::string music;
    std::string grouping;
  } cases[] = {
      {"4 4", "c84 c c c c c c c", "[oooo][oooo]"},
      {"4 4", "c14 c c c c8 c c c c1 c c c", "[oooo][oo][oo][oooo]"},
      {"4 4", "r8 c84 c c c c c r", "[ooo][ooo]"},
      {"4 4", "c84d c1 c c8 c1 c8 c4 c8", "[oo][ooo]ooo"},
      {"2 4", "c64 c c c r1 r8 c3d c6 c1 r8", "[oooo][ooo]"},
      {"3 4", "c84 c c c c c", "[oooooo]"},
      {"3 4", "c44 c8 c c c", "o[oooo]"},
      {"3 4", "c84 c c c1 c c8 c", "[oo][ooo][oo]"},
      {"6 8", "c84 c c c r c", "[ooo]oo"},
      {"6 8", "c84 c1 c c8 c4 c1 c", "[oooo]o[oo]"},
      {"2 8", "c84 c", "[oo]"},
      {"3 2", "c84 c c c c c c c c c c c", "[oooo][oooo][oooo]"},
      // The patterns reach over the first two beats of each half.
      {"5 4", "c84 c c c c c c c c c", "[oooo]o[oooo]o"},
      // A short note across the middle of the bar ends the grouping.
      {"4 4", "c84 c c c1 c8 c1 c8 c c", "[ooo]oooooo"},
      // The user's beams, tuplets and unbeamed notes are left out of it.
      {"4 4", "c84 [ c c ] c c ca c c", "o[oo]ooo[oo]"},
      {"4 4", "c84 c c [ c c ] c c c", "[ooo][oo][ooo]"},
      {"4 4", "c44x3 c c c8 c c2x3 c c", "[ooo][oo]ooo"},
      {"1 4", "c34 c c c6 [ c c1 c ]", "[ooo]o[ooo]"},
      {"2 4", "[ c44x3 c c c8 c ]", "[ooooo]"},
  };
  for (const auto& [meter, music, grouping] : cases) {
    EXPECT_EQ(grouping_of(typeset({.music = music + " /", .meter = meter + " 0 0"})), grouping) << music;
  }
}

TEST(BeamGroups, AForcedBeamWaitsForItsBar) {
  const Piece piece = {.music = "c84 c c | c [ c c ] | c c c /", .meter = "3 8 3 8"};
  EXPECT_EQ(grouping_of(typeset(piece)), "[ooo]o[oo][ooo]");
}

TEST(BeamGroups, ForcedBeamsSideBySideKeepTheirOwnNotes) {
  const Piece piece = {.music = "[ c84 c ] [ c c ] [ c c ] c c | c [ c c c ] [ c c ] c c /", .meter = "4 4 0 0"};
  EXPECT_EQ(grouping_of(typeset(piece)), "[oo][oo][oo][oo]o[ooo][oo][oo]");
}

TEST(BeamGroups, TheSideFollowsTheMeanLevelUnlessTheVoiceOrTheUserDecides) {
  const Excerpt excerpts[] = {
      {"d85 f84 /", R"(\ibu1)"},  // the note further from the middle line wins
      {"g84 d85 /", R"(\ibl1)"},    {"[ c15 r r c ] /", R"(\ibbl1)"}, {"[f c84 d ] /", R"(\ibl1)"},
      {"[u c85 d ] /", R"(\ibu1)"}, {"c84 d //\n r4 /", R"(\ibl1)"},  {"r4 //\n c85 d /", R"(\ibu2)"},
  };
  expect_excerpts(excerpts, {.meter = "1 4 0 0"});
}

TEST(BeamGroups, AnXTupletOfRestsLiesOnTheMiddleLine) {
  // A stem on the middle line points down, but up in the bass clef.
  const struct {
    std::string clefs;
    std::string side;
  } cases[] = {{"t", "l"}, {"b", "u"}};
  for (const auto& [clefs, side] : cases) {
    const Piece automatic = {.music = "r4x3 r rb /", .clefs = clefs, .meter = "1 4 0 0"};
    Piece forced = automatic;
    forced.music = "[" + side + " r4x3 r rb ] /";
    EXPECT_EQ(typeset(automatic), typeset(forced)) << clefs;
  }
}

TEST(BeamGroups, TheNumberOfBeamsFollowsTheDuration) {
  const Excerpt excerpts[] = {
      {"c44x3 c c /", R"(\ibu1)"},          {"c44x6 c c c c c /", R"(\ibbu1)"}, {"c44x6D c c c c /", R"(\ibu1)"},
      {"c84x5 c c c c r8 /", R"(\ibbbu1)"}, {"[m3 c84 c ] /", R"(\ibbbu1)"},
  };
  expect_excerpts(excerpts, {.meter = "1 4 0 0"});
}

TEST(BeamGroups, XTupletsInADottedSpanTakeTheValueOfItsThirdsOrLess) {
  // Two or four in the time of three, five to eight in the time of six.
  const Excerpt excerpts[] = {
      {"c45dx2 d c85 d e /", R"(\xnum{1.15}b2\ibl1{'d}0\qb1c\tbl1\qb1d\en)"},
      {"c25dx2 d /", R"(\xnum{1.73}b2\unbkt a{1.00}0\ql{'c}\ql d\en)"},
      {"c85dx2 d c1 c8 c45d /", R"(\ibbl1{''d}0\qb1c\tbl1\qb1d\en)"},
      {"c45dx4 d e f c85 d e /", R"(\ibl1{'e}0\qb1c\qb1d\qb1e\tbl1\qb1f\en)"},
      {"c25dx4 d e f /", R"(\unbkt a{3.00}1\ql{'c}\ql d\ql e\ql f\en)"},
      {"c45dx5 d e f g c4d /", R"(\ibbl1e0\qb1c)"},
      {"c25dx5 d e f g /", R"(\ibl1e0\qb1c)"},
      {"c45dx8 d e f g a b c c4d /", R"(\ibbl1{`d}1\qb1c)"},
  };
  expect_excerpts(excerpts, {.meter = "6 8 6 8"});
}

}  // namespace
}  // namespace tov::test
