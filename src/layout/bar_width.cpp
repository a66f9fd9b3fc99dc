/*
 * Adds up the natural width of a bar from its runs of equal gaps and the space at its bar line,
 * and gathers the gaps by kind.
 */
#include "layout/bar_width.h"

#include <algorithm>

#include "common/numbers.h"
#include "common/spacing_law.h"
#include "music/slices.h"

namespace tov::layout {
namespace {

void add_gaps(std::vector<Gaps>& all, const Gaps& more) {
  const auto alike = std::ranges::find_if(all, [&](const Gaps& gaps) {
    // Compared with a tolerance, so rounding in the floats does not split one kind into two.
    return about_equal(gaps.length, more.length) && about_equal(gaps.squeeze, more.squeeze);
  });
  if (alike == all.end()) {
    all.push_back(more);
  } else {
    alike->count += more.count;
  }
}

}  // namespace

BarWidth measure(const scan::SurveyedBar& bar, float bar_line_elemskips) {
  BarWidth width;
  const auto& [slices, runs] = bar.notes;
  width.gaps.reserve(runs.size());
  for (const music::Run& run : runs) {
    const float end = run.last + 1 < count_of(slices) ? slices[run.last + 1].start : static_cast<float>(bar.length);
    // A run from 0 to 64 with a gap of 16 has 4 gaps.
    const int count = nearest((end - slices[run.first].start) / run.gap);
    width.elemskips += static_cast<float>(count) * natural_width(run.gap * run.squeeze);
    add_gaps(width.gaps, {run.gap, run.squeeze, count});
    // If every run is squeezed, shortest_gap stays at no_gap.
    if (about_equal(run.squeeze, 1)) width.shortest_gap = std::min(width.shortest_gap, run.gap);
  }
  width.elemskips += bar_line_elemskips;
  return width;
}

}  // namespace tov::layout
