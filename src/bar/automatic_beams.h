// Joins short notes as the meter suggests. A bar is cut into equal parts, and each part into slots of a 32nd; the
// meter's patterns of slots are then tried from the longest down.
#pragma once

#include <vector>

#include "bar/bar.h"

namespace tov::bar {

struct NoteRange {
  int first = 0;
  int last = 0;
};

/// Leaves out the notes that the voice's beams already hold.
std::vector<NoteRange> automatic_beams(const BarVoice& voice, int bar_length, const music::Meter& meter);

}  // namespace tov::bar
