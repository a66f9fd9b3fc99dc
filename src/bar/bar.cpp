/*
 * Turns one bar of a block into voices, spacing blocks and a place for each note. The voices are
 * set first, because slices find their notes through them. The slices are then taken run by run:
 * each run becomes a block with its own step, and a walk over the blocks gives the notes their
 * times, positions and middle lines. Beams come after that, since they look up times and middle
 * lines in the places. One Bar is refilled by each call.
 */
#include "bar/bar.h"

#include <algorithm>
#include <array>

#include "bar/beam_groups.h"
#include "bar/keyboard_rests.h"
#include "common/numbers.h"

namespace tov::bar {
namespace {

using music::Note;
using music::Slice;

void set_voices(Bar& bar, const music::Block& block) {
  bar.voices.resize(block.voices.size());
  for (int i = 0; i < count_of(block.voices); ++i) {
    BarVoice& voice = bar.voices[i];
    voice.voice = &block.voices[i];
    voice.notes = voice.voice->notes_of_bar(bar.index);
    voice.places.resize(voice.notes.size());  // every note is placed afresh
    voice.beams.clear();
    voice.bass_middle_up = block.style.bass_middle_up;
  }
}

/// Some things can stand only between two notes groups, and a beam can change voices only there.
bool needs_new_group(const Note& note) {
  return note.clef_change || note.key_change || note.segno_level || note.bar_symbols.draws_a_line() ||
         note.beam.jumps_in || note.beam.after_jump;
}

bool has_group_starts(const Bar& bar) {
  const auto has_group_start = [](const BarVoice& voice) { return std::ranges::any_of(voice.notes, needs_new_group); };
  return std::ranges::any_of(bar.voices, has_group_start);
}

/// Marks the first slice at each time where a note needs a new group.
void mark_group_starts(const Bar& bar, std::span<Slice> slices) {
  // The mark goes to the first slice of the time rather than to the note that asks, so that notes
  // sounding together are not split: with gaps 0, 0, 16, a need in the third slice marks the
  // first. After the last slice the pointer may stand one past the end, but is not read there.
  Slice* first_at_time = &slices.front();
  for (Slice& slice : slices) {
    if (needs_new_group(bar.note_of(slice))) first_at_time->starts_run = true;
    if (slice.gap >= tolerance) first_at_time = &slice + 1;
  }
}

void find_blocks(Bar& bar, const SpacingLaw& law, std::span<const music::Run> runs) {
  std::vector<SpacingBlock>& blocks = bar.blocks;
  blocks.clear();
  for (const music::Run& run : runs) {
    const auto slices = bar.slices_of(run);
    const auto changes_clef = [&](const Slice& slice) { return bar.note_of(slice).clef_change.has_value(); };
    // The bar's first run is left out, as it starts at the bar line.
    const bool has_new_clef = run.first > 0 && slices.front().starts_run && std::ranges::any_of(slices, changes_clef);
    blocks.push_back({run, slices.front().start, law.squeezed_width(run.gap, run.squeeze), has_new_clef});
  }
}

/// A clef change reaches both voices of its staff, because the first voice's notes come first at any time.
void place_notes(Bar& bar, std::span<const music::Clef> clefs) {
  std::array<int, music::max_voices> middle_lines{};
  std::ranges::transform(clefs, middle_lines.begin(), &music::Clef::middle_line);
  float position = 0;
  for (const SpacingBlock& block : bar.blocks) {
    for (const Slice& slice : bar.slices_of(block)) {
      const Note& note = bar.note_of(slice);
      const music::Voice& voice = *bar.voices[slice.voice].voice;
      if (note.clef_change) middle_lines[voice.staff] = note.clef_change->middle_line;
      bar.voices[slice.voice].places[slice.note] = {.time = slice.start,
                                                    .position = position,
                                                    .spaced_position = position,
                                                    .middle_line = middle_lines[voice.staff],
                                                    .rest_raise = note.rest ? voice.raise_of(*note.rest) : 0};
      // Slices closer than the tolerance share a position. With a step of 2 and gaps 0, 8, 8, the
      // notes stand at 0, 0 and 2, and the position ends at 4.
      if (slice.gap >= tolerance) position += block.step;
    }
  }
  bar.elemskips = position;
}

}  // namespace

std::vector<Beam>::const_iterator BarVoice::beam_from(int note) const {
  // The search needs ascending ends, which ordered beams without overlap have. With beams 0-3 and
  // 6-7, note 4 yields the second, though that does not hold it.
  return std::ranges::lower_bound(beams, note, {}, &Beam::last);
}

Bar& BarLayout::lay_out(const music::Block& block, int index, const music::TimeOrder& notes,
                        std::span<const music::Clef> clefs, const SpacingLaw& law, Reporter& reporter) {
  Bar& bar = bar_;
  bar.index = index;
  bar.time = block.bars[index];
  set_voices(bar, block);
  bar.slices = notes.slices;
  // Only what stands between two runs makes them other than the first pass found.
  const bool starts_groups = has_group_starts(bar);
  // The marks go into a copy, as the first pass's slices are read-only here. Runs index slices, so
  // bar.slices and the runs must change together.
  if (starts_groups) {
    marked_slices_.assign(notes.slices.begin(), notes.slices.end());
    mark_group_starts(bar, marked_slices_);
    bar.slices = marked_slices_;
    music::find_runs(marked_slices_, runs_);
  }
  find_blocks(bar, law, starts_groups ? std::span<const music::Run>(runs_) : notes.runs);
  place_notes(bar, clefs);
  for (BarVoice& voice : bar.voices) group_beams(voice, bar.time, block.meter, automatic_beams_, reporter);
  if (block.style.keyboard_rests) place_keyboard_rests(bar.voices);
  return bar;
}

}  // namespace tov::bar
