// Beams and the notes in them, x-tuplets with their numbers and brackets, and two-note tremolos.
#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>

#include "bar/bar.h"
#include "bar/metrics.h"
#include "music/ensemble.h"
#include "notation/beam_course.h"
#include "notation/beam_macros.h"
#include "notation/beam_numbers.h"
#include "notation/figure_drops.h"
#include "notation/note_writer.h"
#include "notation/site.h"
#include "notation/tremolo.h"
#include "notation/tuplet_marks.h"
#include "tex/line.h"
#include "tex/speller.h"

namespace tov::notation {

class BeamWriter {
 public:
  /// `metrics` is kept up to date by its owner.
  BeamWriter(tex::Line& line, tex::Speller& speller, NoteWriter& notes, FigureDrops& drops, const bar::Metrics& metrics,
             bool tuplet_macros, Reporter& reporter);

  /// The bar stays in place until its last note has been written.
  void start_bar(const bar::Bar& bar);

  /// Called for every note, before its other symbols. Writes the opening of a beam that starts or resumes here, and
  /// sets `site.beam` while one is open.
  void open(Site& site, const bar::SpacingBlock& block);

  /// For a note or rest within the range of a `bar::Beam`: adds it as one piece, unless `open` has dealt with it.
  void write_note(const Site& site);

  const BeamNumbers& numbers() const { return numbers_; }

  /// Closes each beam that was left open for another voice, where none took it up.
  void end_piece();

 private:
  /// Where a beam that another voice takes up is drawn.
  struct DrawnLine {
    music::Stem stem = music::Stem::up;
    BeamLine line;
    float start = 0;  // the position of the note where the line starts, in its bar
    int staff = 0;
  };

  /// A beam left open at "]j". It keeps its number while it waits for the voice that goes on with it.
  struct Jump {
    int number = 0;
    int bar = 0;          // as the user counts them
    std::string closing;  // of its last note, should no voice take it up
    tex::TextSlot slot{};
    std::optional<DrawnLine> drawn;  // unknown where it was taken up from another staff or bar
  };

  struct VoiceState {
    BeamCourse course;
    std::optional<DrawnLine> taken_up;  // in this bar, for a segment that goes on with another voice's beam
    int held_skips = 0;                 // blank rests that are written after the opening
    int strokes_number = 0;             // of a tremolo's free strokes
  };

  VoiceState& state_of(const Site& site) { return voices_[site.voice.voice->number]; }
  BeamSegment& segment_of(const Site& site) { return state_of(site).course.segment(); }
  BeamMacros macros_of(const Site& site, const BeamSegment& segment) {
    return {text_, line_.document(), site.voice, segment};
  }

  void start_segment(const Site& site);
  void write_opening(const Site& site, const bar::SpacingBlock& block);
  void start_strokes(const Site& site);
  void append_tuplet_marks(const Site& site, const bar::SpacingBlock* bracketed_in);
  TupletMarks::Beam beam_for_number(const Site& site);
  void append_leading_rest(const Site& site, const bar::SpacingBlock& block);
  void append_beam_start(const Site& site);

  void end_strokes(const VoiceState& state, const TremoloNote& tremolo);
  void append_in_beam(const Site& site, BeamCourse& course, const std::optional<TremoloNote>& tremolo);
  std::optional<ClosingMacro> end_beam(const Site& site, const BeamSegment& segment);
  void append_without_beam(const Site& site, const BeamSegment& segment, const std::optional<TremoloNote>& tremolo);

  void close_piece();

  tex::Line& line_;
  std::string& text_;  // the line's, to which the pieces are appended
  tex::Speller& speller_;
  NoteWriter& notes_;
  FigureDrops& drops_;
  const bar::Metrics& metrics_;
  TupletMarks tuplet_marks_;

  const bar::Bar* bar_ = nullptr;
  BeamNumbers numbers_;
  Reporter& reporter_;
  std::array<VoiceState, music::max_voices> voices_;
  std::deque<Jump> jumps_;               // the oldest first
  std::optional<std::size_t> jump_end_;  // where in `text_` the last jump's closing would go
};

}  // namespace tov::notation
