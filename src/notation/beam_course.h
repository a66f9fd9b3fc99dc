// Where one voice's beam runs: its fitted line with the user's changes, and the segment that is being written.
#pragma once

#include <algorithm>
#include <vector>

#include "bar/bar.h"
#include "notation/beam_fit.h"
#include "notation/beam_segment.h"

namespace tov::notation {

class BeamCourse {
 public:
  /// One line is fitted over each whole beam, however often it is interrupted. The notes' positions are settled
  /// by the time the bar starts; their spaced positions are not.
  void fit_beams(const bar::BarVoice& voice, float slope_scale);
  /// At the first note of one of the beams that were fitted last.
  void start_beam(const bar::BarVoice& voice, const bar::Beam& beam);
  void start_segment(int note, bool taken_over);
  /// Lays the segment's line as it is drawn. Until then the first segment has the line as it was fitted.
  void settle_line();
  /// A forced beam may pass between its notes; then the last note's stem comes from the other side.
  void turn_for_last_note();

  BeamSegment& segment() { return segment_; }
  const bar::Beam& beam() const { return *beam_; }
  float note_slope() const { return fit_.median_slope; }
  /// As it was when the beam started, for the x-tuplet that starts at this note.
  float tuplet_centre_of(int note) const {
    return std::ranges::find(tuplet_centres_, note, &TupletCentre::first)->offset;
  }
  bool holds_several_tuplets() const { return tuplet_centres_.size() > 1; }
  /// Whether the note at which the segment opens lies on the far side of the beam.
  bool starts_beyond() const { return lies_beyond(segment_.first, distance_to(segment_.start)); }

 private:
  struct FittedBeam {
    BeamFit fit;
    bool has_members = false;  // of an x-tuplet
  };

  FittedBeam fit_beam(const bar::BarVoice& voice, const bar::Beam& beam, float slope_scale);
  bool lies_beyond(int note, float distance) const;
  float distance_to(int note) const { return voice_->places[note].position - voice_->places[beam_->first].position; }

  const bar::BarVoice* voice_ = nullptr;
  const bar::Beam* beam_ = nullptr;
  BeamFit fit_;
  BeamLine line_;  // with the user's changes
  BeamSegment segment_;

  struct TupletCentre {
    int first = 0;  // of the x-tuplet's members
    float offset = 0;
  };

  std::vector<FittedBeam> fits_;  // of the voice's beams in the bar, keeping their room from bar to bar

  // These keep their room from beam to beam.
  BeamFitter fitter_;
  std::vector<StemmedNote> stemmed_;
  std::vector<TupletCentre> tuplet_centres_;
};

}  // namespace tov::notation
