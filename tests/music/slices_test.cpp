// The notes of a bar in order of time.
#include "music/slices.h"

#include <array>
#include <utility>

#include <gmock/gmock.h>

namespace tov::music {
namespace {

using testing::ElementsAre;
using testing::Pair;

// The second notes start at 1, .9995 and .9985: only the third voice's starts earlier than the first's by more than the
// tolerance, and the second's does not, though it is earlier too.
TEST(Slices, ALaterVoiceGoesFirstOnlyWhereItIsEarlierByMoreThanTheTolerance) {
  const std::array<float, 2> first = {1, 1};
  const std::array<float, 2> second = {0.9995F, 1};
  const std::array<float, 2> third = {0.9985F, 1};
  const std::array<std::span<const float>, 3> voices = {first, second, third};
  std::vector<Slice> slices;
  merge_voices(voices, slices);
  std::vector<std::pair<int, int>> order;
  for (const Slice& slice : slices) order.emplace_back(slice.voice, slice.note);
  EXPECT_THAT(order, ElementsAre(Pair(0, 0), Pair(1, 0), Pair(2, 0), Pair(2, 1), Pair(0, 1), Pair(1, 1)));
  EXPECT_FLOAT_EQ(slices[2].gap, 0.9985F);
  EXPECT_FLOAT_EQ(slices.back().gap, 1);
}

}  // namespace
}  // namespace tov::music
