// The bar lines that are drawn inside a bar, at a repeat or a double bar typed between its notes.
#pragma once

#include <vector>

#include "music/block.h"

namespace tov::music {

/// In 64ths from the start of the bar, in order of time. A line is drawn where the first voice that has a note at
/// that time carries the symbol on it.
std::vector<float> inner_bar_lines(const Block& block, int bar);

}  // namespace tov::music
