// The notes of a bar in order of time, and the runs of equal gaps by which both passes space them.
#pragma once

#include <span>
#include <vector>

namespace tov::music {

/// One note of one voice. Times are in 64ths from the start of the bar.
struct Slice {
  int voice = 0;
  int note = 0;
  float start = 0;
  float length = 0;
  float gap = 0;            // to the next slice; for the last, its own length
  bool starts_run = false;  // something stands here that must come between two runs
};

/// Slices whose gaps, apart from those between simultaneous notes, are all alike.
struct Run {
  int first = 0;
  int last = 0;
  float gap = 0;
  float squeeze = 1;  // the gap against the shortest note that sounds across it
};

/// A bar's notes in order of time, and the runs that their gaps alone make of them.
struct TimeOrder {
  std::vector<Slice> slices;
  std::vector<Run> runs;  // as though nothing stood anywhere that must come between two runs
};

/// Merges the note lengths of a bar's voices, none of them empty, into `slices`. Notes that start together stand in the
/// order of their voices.
void merge_voices(std::span<const std::span<const float>> voices, std::vector<Slice>& slices);

/// Fills `runs`, whatever it held before.
void find_runs(std::span<const Slice> slices, std::vector<Run>& runs);

/// The notes of a bar, from the note lengths of its voices, none of them empty.
TimeOrder order_in_time(std::span<const std::span<const float>> voices);

}  // namespace tov::music
