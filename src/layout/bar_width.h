// How wide a bar is by nature, and the kinds of gap that make it so.
#pragma once

#include <vector>

#include "scan/survey.h"

namespace tov::layout {

/// Gaps of one length (in 64ths) and one squeeze.
struct Gaps {
  float length = 0;
  float squeeze = 1;
  int count = 0;
};

/// Longer than any gap that matters.
inline constexpr float no_gap = 1000;

struct BarWidth {
  float elemskips = 0;          // with the space at its bar line
  float shortest_gap = no_gap;  // of those that are not squeezed
  std::vector<Gaps> gaps;
};

BarWidth measure(const scan::SurveyedBar& bar, float bar_line_elemskips);

}  // namespace tov::layout
