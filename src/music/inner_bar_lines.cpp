/*
 * Collects the times of the bar's notes voice by voice, and the first voice with a note at a time
 * decides for it.
 */
#include "music/inner_bar_lines.h"

#include <algorithm>

#include "common/numbers.h"

namespace tov::music {

std::vector<float> inner_bar_lines(const Block& block, int bar) {
  std::vector<float> lines;
  if (std::ranges::none_of(block.voices, &Voice::draws_bar_lines)) return lines;
  std::vector<float> taken;  // times at which an earlier voice has a note
  for (const Voice& voice : block.voices) {
    // The search stops here, so a voice's own notes never block one another.
    const std::size_t earlier = taken.size();
    float time = 0;
    for (const Note& note : voice.notes_of_bar(bar)) {
      const auto at_time = [&](float other) { return about_equal(other, time); };
      if (std::none_of(taken.begin(), taken.begin() + static_cast<std::ptrdiff_t>(earlier), at_time)) {
        if (time > tolerance && note.bar_symbols.draws_a_line()) lines.push_back(time);
        // Taken even without a symbol: a plain note at 16 silences a later voice's repeat there.
        taken.push_back(time);
      }
      time += note.length;
    }
  }
  std::ranges::sort(lines);
  return lines;
}

}  // namespace tov::music
