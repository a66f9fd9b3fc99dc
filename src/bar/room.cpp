/*
 * Adds up the elemskips between two points of a bar block by block, since each spacing block has a
 * gap of its own. One sum walks backwards from a note to the start of the one before it, the other
 * forwards from the last note to the bar's end.
 */
#include "bar/room.h"

#include "common/numbers.h"

namespace tov::bar {
namespace {

/// The index of the spacing block that holds the note which starts at this time.
int block_at(const Bar& bar, float time) {
  // Searched from the back, so that a time on a block's edge, or short of it by less than the
  // tolerance, belongs to the later block.
  int index = count_of(bar.blocks) - 1;
  while (index > 0 && bar.blocks[index].start > time + tolerance) --index;
  return index;
}

float whole_64ths(float time) { return static_cast<float>(nearest(time)); }

}  // namespace

float elemskips_since_previous(const Bar& bar, const BarVoice& voice, int note, const SpacingLaw& law) {
  float end = whole_64ths(voice.places[note].time);
  const float previous_start = end - static_cast<float>(voice.notes[note - 1].duration);
  float elemskips = 0;
  for (int index = block_at(bar, voice.places[note].time); index >= 0; --index) {
    const SpacingBlock& block = bar.blocks[index];
    const bool holds_previous = block.start < previous_start + tolerance;
    // The previous note may start inside this block; only the part after its start counts.
    const float start = holds_previous ? previous_start : block.start;
    // The number of gaps is rounded: 32 64ths at a gap of 16 are two widths.
    elemskips += static_cast<float>(nearest((end - start) / block.gap)) * law.width(block.gap);
    if (holds_previous) break;
    end = whole_64ths(block.start);
  }
  return elemskips;
}

float elemskips_to_bar_line(const Bar& bar, const BarVoice& voice, const SpacingLaw& law) {
  const float time = voice.places.back().time;
  float start = whole_64ths(time);
  float elemskips = 0;
  for (int index = block_at(bar, time); index < count_of(bar.blocks); ++index) {
    const bool is_last = index + 1 == count_of(bar.blocks);
    const float end = is_last ? static_cast<float>(bar.time.length) : whole_64ths(bar.blocks[index + 1].start);
    const float gap = bar.blocks[index].gap;
    // Here a part of a gap counts in proportion: 24 64ths at a gap of 16 are one and a half
    // widths.
    elemskips += law.width(gap) * (end - start) / gap;
    start = end;
  }
  return elemskips;
}

}  // namespace tov::bar
