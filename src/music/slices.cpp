#include "music/slices.h"

#include <algorithm>
#include <array>
#include <limits>

#include "common/numbers.h"
#include "music/ensemble.h"

namespace tov::music {
namespace {

constexpr float never = std::numeric_limits<float>::infinity();

/// How far a voice has been merged.
struct Position {
  int note = 0;
  float time = 0;
};

int earliest_voice(std::span<const Position> positions) {
  int earliest = 0;
  float before = positions[0].time - tolerance;  // what a later voice must start before
  for (int voice = 1; voice < count_of(positions); ++voice) {
    if (positions[voice].time < before) {
      earliest = voice;
      before = positions[voice].time - tolerance;
    }
  }
  return earliest;
}

}  // namespace

void merge_voices(std::span<const std::span<const float>> voices, std::vector<Slice>& slices) {
  int total = 0;
  for (const auto& lengths : voices) total += count_of(lengths);
  slices.resize(total);
  std::array<Position, max_voices> positions{};
  for (int i = 0; i < total; ++i) {
    const int voice = earliest_voice(std::span(positions).first(voices.size()));
    auto& [note, time] = positions[voice];
    const float length = voices[voice][note];
    slices[i] = {.voice = voice, .note = note, .start = time, .length = length, .gap = length};
    if (i > 0) slices[i - 1].gap = time - slices[i - 1].start;
    time = ++note < count_of(voices[voice]) ? time + length : never;
  }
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
    const float squeeze = gap < tolerance ? 1 : gap / *std::min_element(sounding.begin(), sounding.begin() + voices);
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

}  // namespace tov::music
