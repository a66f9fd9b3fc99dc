// How far the symbols of the system that is being written stand out above and below its staves.
#pragma once

#include <algorithm>
#include <array>
#include <optional>

#include "music/clef.h"
#include "music/ensemble.h"

namespace tov::notation {

/// For each staff, in levels above its bottom line. A staff on which nothing stands out keeps to its lines.
struct Reach {
  std::array<int, music::max_voices> highest{};
  std::array<int, music::max_voices> lowest{};
  int skip_before = 0;                            // over the whole system, as a new movement has
  std::array<std::optional<int>, 2> figure_rows;  // the lowest row of each line of figures, below the line's drop

  Reach() { highest.fill(music::top_line_height); }

  void extend(int staff, int levels_above_bottom_line) {
    extend(staff, levels_above_bottom_line, levels_above_bottom_line);
  }
  /// For a symbol that reaches from `low` up to `high`.
  void extend(int staff, int low, int high) {
    highest[staff] = std::max(highest[staff], high);
    lowest[staff] = std::min(lowest[staff], low);
  }
  void lower_figures(int figure_line, int row) {
    figure_rows[figure_line] = std::max(figure_rows[figure_line].value_or(row), row);
  }
};

}  // namespace tov::notation
