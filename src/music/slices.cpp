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

/// The squeeze of the gap after each slice that has one. Every voice's latest note sounds across that gap.
std::vector<float> squeezes_of(std::span<const Slice> slices) {
  std::vector<float> squeezes(slices.size(), 1);
  std::array<float, max_voices> sounding{};
  int voices = 0;
  for (int i = 0; i < count_of(slices); ++i) {
    sounding[slices[i].voice] = slices[i].length;
    voices = std::max(voices, slices[i].voice + 1);
    if (slices[i].gap < tolerance) continue;
    squeezes[i] = slices[i].gap / *std::min_element(sounding.begin(), sounding.begin() + voices);
  }
  return squeezes;
}

/// The last of the slices that start together with this one.
int last_at_same_time(std::span<const Slice> slices, int i) {
  while (i + 1 < count_of(slices) && slices[i].gap < tolerance) ++i;
  return i;
}

Run run_from(int first, std::span<const Slice> slices, std::span<const float> squeezes) {
  const auto must_end_at = [&](int i) { return i + 1 == count_of(slices) || slices[i + 1].starts_run; };
  const int last = last_at_same_time(slices, first);
  // A run that is cut off before it has grown is not squeezed, unless it is one later note alone.
  const bool cut_off = must_end_at(last) && (first == 0 || last > first);
  Run run = {first, last, slices[last].gap, cut_off ? 1 : squeezes[last]};
  while (!must_end_at(run.last)) {
    const int next = last_at_same_time(slices, run.last + 1);
    if (!about_equal(slices[next].gap, run.gap) || !about_equal(squeezes[next], run.squeeze)) break;
    run.last = next;
  }
  return run;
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

std::vector<Run> find_runs(std::span<const Slice> slices) {
  const std::vector<float> squeezes = squeezes_of(slices);
  std::vector<Run> runs;
  runs.reserve(slices.size());
  for (int first = 0; first < count_of(slices); first = runs.back().last + 1) {
    runs.push_back(run_from(first, slices, squeezes));
  }
  return runs;
}

}  // namespace tov::music
