// Chance that falls the same way everywhere, which the standard distributions do not promise.
//
// Neither is the order of a call's arguments or of the operands of "+": throw at most once in such an expression.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/numbers.h"

namespace tov::test::random {

/// Each piece has its own liking for each of these, and none at all for about half of them. So what is rare in the
/// language is crowded together in some pieces, and a piece that fails is not cluttered with everything else.
enum class Feature : std::uint8_t {
  rests,
  whole_bar_rests,
  dots,
  pairs,
  tuplets,
  tremolos,
  forced_beams,
  jump_beams,
  leaps,
  accidentals,
  note_options,
  chords,
  graces,
  slurs,
  ornaments,
  dynamics,
  figures,
  words,
  spaces,
  clefs,
  bar_lines,
  macros,
  count
};

class Dice {
 public:
  explicit Dice(unsigned seed);

  /// Both ends count.
  int between(int lowest, int highest);
  bool one_in(int cases) { return between(1, cases) == 1; }
  bool wants(Feature feature) { return between(1, 100) <= percent_[static_cast<std::size_t>(feature)]; }

  char letter(std::string_view letters) { return letters[between(0, count_of(letters) - 1)]; }

  template <typename Item>
  Item pick(std::initializer_list<Item> items) {
    return items.begin()[between(0, count_of(items) - 1)];
  }

  template <typename Item>
  void shuffle(std::vector<Item>& items) {
    for (int last = count_of(items) - 1; last > 0; --last) std::swap(items[last], items[between(0, last)]);
  }

  /// The pattern with one alternative of every "{this|that|}" and one number of every "{1..9}". They may be nested.
  std::string spell(std::string_view pattern);

 private:
  std::string choose(std::string_view alternatives);

  std::mt19937 engine_;
  std::array<int, static_cast<std::size_t>(Feature::count)> percent_{};
};

}  // namespace tov::test::random
