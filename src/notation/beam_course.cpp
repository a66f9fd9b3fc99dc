/*
 * Turns the fitted line of a beam into the line of the segment that is being written. fit_beams
 * must run first for the bar; start_beam then picks a beam's fit and lays the user's changes on a
 * copy, from which settle_line takes the level where a segment begins. The voice and the beam are
 * only pointed at, so they must stay in place until the beam is done.
 */
#include "notation/beam_course.h"

#include <cmath>

#include "common/numbers.h"
#include "notation/site.h"
#include "notation/tuplet_marks.h"

namespace tov::notation {
namespace {

Sloping sloping_of(const bar::Beam& beam, bool has_members) {
  if (beam.forced != nullptr && beam.forced->horizontal) return Sloping::horizontal;
  return has_members ? Sloping::median : Sloping::median_or_refit;
}

BeamLine as_drawn(BeamLine line, const music::ForcedBeam* forced) {
  if (forced != nullptr) {
    line.level += forced->raise_levels;
    line.slope += forced->slope_change.value_or(0);
  }
  // Comes after the user's change, so that the sum is what must be drawable.
  line.slope = drawable_slope(line.slope);
  return line;
}

}  // namespace

void BeamCourse::fit_beams(const bar::BarVoice& voice, float slope_scale) {
  fits_.clear();
  for (const bar::Beam& beam : voice.beams) fits_.push_back(fit_beam(voice, beam, slope_scale));
}

BeamCourse::FittedBeam BeamCourse::fit_beam(const bar::BarVoice& voice, const bar::Beam& beam, float slope_scale) {
  const int length = beam.last - beam.first + 1;
  const auto notes = voice.notes.subspan(beam.first, length);
  const auto places = std::span(voice.places).subspan(beam.first, length);
  stemmed_.clear();
  bool has_members = false;
  const float start = places.front().position;
  for (int index = 0; index < length; ++index) {
    const music::Note& note = notes[index];
    const bar::Place& place = places[index];
    // Rests are left out of the fit, but positions still count from the beam's first place, rest
    // or not.
    if (!note.rest) stemmed_.push_back({place.position - start, note.level, place.beams, place.middle_line});
    has_members = has_members || note.member;
  }
  // Rests alone give the fitter nothing, so the line lies flat on the middle line.
  if (stemmed_.empty()) return {{{places.front().middle_line, 0, slope_scale}}, has_members};
  return {fitter_.fit(stemmed_, beam.stem, sloping_of(beam, has_members), slope_scale), has_members};
}

void BeamCourse::start_beam(const bar::BarVoice& voice, const bar::Beam& beam) {
  voice_ = &voice;
  beam_ = &beam;
  // The index comes from the address, so the beam must be an element of this voice's beams and not
  // a copy.
  const FittedBeam& fitted = fits_[&beam - voice.beams.data()];
  fit_ = fitted.fit;
  line_ = as_drawn(fit_.line, beam.forced);
  segment_.stem = beam.stem;
  tuplet_centres_.clear();
  if (!fitted.has_members) return;  // an x-tuplet starts at its first member
  for (int index = beam.first; index <= beam.last; ++index) {
    if (voice.notes[index].tuplet) tuplet_centres_.push_back({index, tuplet_centre(voice, index)});
  }
}

void BeamCourse::start_segment(int note, bool taken_over) {
  // The segment is replaced as a whole below, so the stem must be carried across.
  const music::Stem stem = segment_.stem;
  segment_ = find_segment(*voice_, *beam_, note, taken_over);
  segment_.stem = stem;
  segment_.line = fit_.line;
  if (note > beam_->first && segment_.first <= segment_.last) settle_line();
}

void BeamCourse::settle_line() {
  segment_.line = line_;
  // At the beam's first note the line has risen by nothing, unless a slope scale of zero leaves its rise undefined.
  if (segment_.first == beam_->first && !std::isnan(line_.rise(0))) return;
  const float level = line_.level_at(distance_to(segment_.first));
  // At a level of 31.7, a segment whose start is the beam's first note gets 32, a later one 31.
  segment_.line.level = segment_.start == beam_->first ? nearest(level) : truncated(level);
}

void BeamCourse::turn_for_last_note() {
  if (segment_.form == BeamSegment::Form::drawn && lies_beyond(beam_->last, distance_to(beam_->last))) {
    segment_.stem = music::opposite(segment_.stem);
  }
}

bool BeamCourse::lies_beyond(int note, float distance) const {
  const music::Note& candidate = voice_->notes[note];
  if (!candidate.beam.forced || candidate.rest) return false;
  const auto up = static_cast<float>(music::direction(segment_.stem));
  const float beam = static_cast<float>(line_.level) + up * stem_length + line_.rise(distance);
  // The sign makes distances past the beam positive for either stem: with an upward one, a note at
  // 40 is beyond a beam at 36, and a note at 36 is not.
  return up * (static_cast<float>(candidate.level) - beam) > 0;
}

}  // namespace tov::notation
