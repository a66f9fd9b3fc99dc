#include "layout/bar_width.h"

#include <algorithm>
#include <array>
#include <span>

#include "common/numbers.h"
#include "common/spacing_law.h"
#include "music/ensemble.h"
#include "music/slices.h"

namespace tov::layout {
namespace {

void merge_voices(const scan::SurveyedBar& bar, std::vector<music::Slice>& slices) {
  std::array<std::span<const float>, music::max_voices> voices;
  int first = 0;
  for (int voice = 0; voice < count_of(bar.voice_ends); ++voice) {
    voices[voice] = std::span(bar.note_lengths).subspan(first, bar.voice_ends[voice] - first);
    first = bar.voice_ends[voice];
  }
  music::merge_voices(std::span(voices).first(bar.voice_ends.size()), slices);
}

void add_gaps(std::vector<Gaps>& all, const Gaps& more) {
  const auto alike = std::ranges::find_if(all, [&](const Gaps& gaps) {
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
  auto& [slices, runs] = width.notes;
  merge_voices(bar, slices);
  music::find_runs(slices, runs);
  width.gaps.reserve(runs.size());
  for (const music::Run& run : runs) {
    const float end = run.last + 1 < count_of(slices) ? slices[run.last + 1].start : static_cast<float>(bar.length);
    const int count = nearest((end - slices[run.first].start) / run.gap);
    width.elemskips += static_cast<float>(count) * natural_width(run.gap * run.squeeze);
    add_gaps(width.gaps, {run.gap, run.squeeze, count});
    if (about_equal(run.squeeze, 1)) width.shortest_gap = std::min(width.shortest_gap, run.gap);
  }
  width.elemskips += bar_line_elemskips;
  return width;
}

}  // namespace tov::layout
