// Joins short notes as the meter suggests. A bar is cut into equal parts, and each part into slots of a 32nd; the
// meter's patterns of slots are then tried from the longest down.
#pragma once

#include <span>
#include <vector>

#include "music/meter.h"

namespace tov::bar {

struct BarVoice;

struct NoteRange {
  int first = 0;
  int last = 0;
};

/// Keeps its room from one voice and bar to the next.
class AutomaticBeams {
 public:
  /// Leaves out the notes that the voice's beams already hold. The groups last until the next call.
  std::span<const NoteRange> find(const BarVoice& voice, int bar_length, const music::Meter& meter);

 private:
  std::vector<NoteRange> groups_;
};

}  // namespace tov::bar
