#include "notation/beam_segment.h"

namespace tov::notation {
namespace {

/// The x-tuplet that a beam starts with decides whether the beam is drawn at all.
bool is_unbeamed(const bar::BarVoice& voice, const bar::Beam& beam) {
  int first = beam.first;
  while (first < beam.last && voice.notes[first].rest && !voice.notes[first].tuplet) ++first;
  const music::Note& note = voice.notes[first];
  if (!note.tuplet) return false;
  if (note.tuplet->tremolo && note.tuplet->tremolo->beams > 0) return false;
  for (int index = first; index <= beam.last; ++index) {
    if (voice.places[index].beams < 1) return true;
  }
  return note.never_beamed;
}

/// A lone note gets a flag when its x-tuplet has nothing else, or when several rests lead up to it.
bool dissolves(const bar::BarVoice& voice, const BeamSegment& segment) {
  if (segment.first != segment.last) return segment.first > segment.last;
  const music::Note& note = voice.notes[segment.last];
  return !note.beam.jumps_out && (note.member || segment.first - segment.start > 1);
}

}  // namespace

BeamSegment find_segment(const bar::BarVoice& voice, const bar::Beam& beam, int start, bool taken_over) {
  BeamSegment segment;
  segment.start = segment.first = segment.last = start;
  while (segment.last < beam.last && !voice.notes[segment.last].beam.pauses) ++segment.last;
  if (taken_over) {
    segment.form = BeamSegment::Form::taken_over;
  } else if (is_unbeamed(voice, beam)) {
    segment.form = BeamSegment::Form::unbeamed;
  } else {
    segment.first = skip_rests(voice, start, segment.last);
    if (dissolves(voice, segment)) segment.form = BeamSegment::Form::dissolved;
  }
  return segment;
}

int skip_rests(const bar::BarVoice& voice, int start, int last) {
  while (start <= last && voice.notes[start].rest) ++start;
  return start;
}

bool follows_dotted_member(const bar::BarVoice& voice, int note) {
  if (!voice.notes[note].member || voice.notes[note].tuplet) return false;
  return voice.notes[note - 1].member->dotted;
}

}  // namespace tov::notation
