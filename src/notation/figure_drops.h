// How far below its staff each line of figures must go in the current system, to clear the notes above it.
#pragma once

#include <algorithm>
#include <array>

namespace tov::notation {

struct FigureDrops {
  std::array<int, 2> levels = {4, 4};

  void reach(int figure_line, int drop) { levels[figure_line] = std::max(levels[figure_line], drop); }
};

}  // namespace tov::notation
