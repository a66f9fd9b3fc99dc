#include "music/slices.h"

#include <algorithm>
#include <array>

#include "common/numbers.h"
#include "music/ensemble.h"

namespace tov::music {

/// Each voice is merged with those before it, which stand at the end of the slices, into the room in front of them, so
/// that no slice is written over before it is read. A note goes before the next of the earlier voices' only where it
/// starts earlier by more than the tolerance.
void merge_voices(std::span<const std::span<const float>> voices, std::vector<Slice>& slices) {
  int total = 0;
  for (const auto& lengths : voices) total += count_of(lengths);
  slices.resize(total);
  auto merged = slices.end();
  for (int voice = 0; voice < count_of(voices); ++voice) {
    auto next = merged;
    merged -= count_of(voices[voice]);
    auto out = merged;
    float time = 0;
    for (int note = 0; note < count_of(voices[voice]); ++note) {
      for (; next != slices.end() && !(time < next->start - tolerance); ++next) *out++ = *next;
      const float length = voices[voice][note];
      *out++ = {.voice = voice, .note = note, .start = time, .length = length};
      time += length;
    }
  }
  for (int i = 0; i + 1 < total; ++i) slices[i].gap = slices[i + 1].start - slices[i].start;
  if (total > 0) slices.back().gap = slices.back().length;
}

/// Goes through the times of the bar in order. Every voice's latest note sounds across the gap after a time.
void find_runs(std::span<const Slice> slices, std::vector<Run>& runs) {
  runs.clear();
  runs.reserve(slices.size());
  std::array<float, max_voices> sounding{};
  int voices = 0;
  for (int first = 0, last = 0; first < count_of(slices); first = ++last) {
    for (;; ++last) {
      sounding[slices[last].voice] = slices[last].length;
      voices = std::max(voices, slices[last].voice + 1);
      if (last + 1 == count_of(slices) || slices[last].gap >= tolerance) break;
    }
    const float gap = slices[last].gap;
    float shortest = sounding[0];
    for (int voice = 1; voice < voices; ++voice) shortest = std::min(shortest, sounding[voice]);
    const float squeeze = gap < tolerance ? 1 : gap / shortest;
    const bool goes_on = !runs.empty() && !slices[first].starts_run;
    if (goes_on && about_equal(gap, runs.back().gap) && about_equal(squeeze, runs.back().squeeze)) {
      runs.back().last = last;
      continue;
    }
    // A run that is cut off before it has grown is not squeezed, unless it is one later note alone.
    const bool cut_off = (last + 1 == count_of(slices) || slices[last + 1].starts_run) && (first == 0 || last > first);
    runs.push_back({first, last, gap, cut_off ? 1 : squeeze});
  }
}

TimeOrder order_in_time(std::span<const std::span<const float>> voices) {
  TimeOrder notes;
  merge_voices(voices, notes.slices);
  find_runs(notes.slices, notes.runs);
  return notes;
}

}  // namespace tov::music
