// One bar in time and space. Times are in 64ths, and positions in elemskips, from the start of the bar.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "bar/automatic_beams.h"
#include "common/reporter.h"
#include "common/spacing_law.h"
#include "music/block.h"
#include "music/slices.h"
#include "music/stem.h"

namespace tov::bar {

/// What the layout works out for one note.
struct Place {
  float time = 0;
  float position = 0;
  float spaced_position = 0;  // with the extra spaces that have been found so far
  int middle_line = 0;
  std::optional<int> beam;  // index into the voice's beams
  /// Within a `Beam`: 1 for an eighth, 2 for a sixteenth; in an x-tuplet also 0 for a quarter, -1 for a half and so on.
  int beams = 0;
  int rest_raise = 0;  // in levels; for a rest, with any keyboard placement

  int bottom_line() const { return middle_line - music::middle_line_height; }
};

/// Also groups an x-tuplet that is too slow to be drawn with a beam.
struct Beam {
  int first = 0;
  int last = 0;
  music::Stem stem = music::Stem::up;
  const music::ForcedBeam* forced = nullptr;  // what the user asked for, if anything
};

struct BarVoice {
  const music::Voice* voice = nullptr;
  std::span<const music::Note> notes;
  std::vector<Place> places;  // one for each note
  std::vector<Beam> beams;    // in order; they do not overlap
  bool bass_middle_up = true;

  music::StaffPosition staff_position(int note) const {
    return {places[note].middle_line, voice->shared, voice->upper, bass_middle_up};
  }
  /// The stem that the note has outside a beam.
  music::Stem own_stem(int note) const { return music::stem_of(notes[note], staff_position(note)); }
  /// The beam whose range holds the note, or null.
  const Beam* beam_over(int note) const { return places[note].beam ? &beams[*places[note].beam] : nullptr; }
  /// The first beam that does not end before the note.
  std::vector<Beam>::const_iterator beam_from(int note) const;
};

/// A run of slices that becomes one notes group.
struct SpacingBlock : music::Run {
  float start = 0;
  float step = 0;             // from one time to the next, in elemskips
  bool changes_clef = false;  // some staff does, at its start; never so at the bar line
};

struct Bar {
  int index = 0;  // in its block
  music::BarTime time;
  std::vector<BarVoice> voices;          // in the order of the block's
  std::span<const music::Slice> slices;  // their voices index `voices`
  std::vector<SpacingBlock> blocks;
  float elemskips = 0;  // from its start to its bar line, before extra spaces

  std::span<const music::Slice> slices_of(const music::Run& run) const {
    return std::span(slices).subspan(run.first, run.last - run.first + 1);
  }
  const music::Note& note_of(const music::Slice& slice) const { return voices[slice.voice].notes[slice.note]; }
};

/// Lays out one bar after another in the same room.
class BarLayout {
 public:
  /// `notes` are the bar's notes in order of time, as the first pass merged them from the same lengths. `clefs` are the
  /// staves' at the end of the bar before. The bar points into the block and into `notes`, and lasts until the next.
  Bar& lay_out(const music::Block& block, int index, const music::TimeOrder& notes, std::span<const music::Clef> clefs,
               const SpacingLaw& law, Reporter& reporter);

 private:
  Bar bar_;
  // Of a bar in which something must stand between two runs: its slices, with that marked, and their runs.
  std::vector<music::Slice> marked_slices_;
  std::vector<music::Run> runs_;
  AutomaticBeams automatic_beams_;
};

}  // namespace tov::bar
