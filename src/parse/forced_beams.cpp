/*
 * Keeps the list of forced beams in step with the notes as they are read. At most one beam is
 * open, and it is always the last in the voice's list, which is how beam() finds it. Its origin
 * decides what ends it: a typed beam waits for its symbol, a repeated one for the pattern to turn,
 * and that of a tremolo for the end of the pair. Times mark where a beam starts and ends, while
 * note indices serve to check its notes.
 */
#include "parse/forced_beams.h"

#include <algorithm>
#include <span>

#include "common/text.h"
#include "parse/reading.h"

namespace tov::parse {
namespace {

using Side = music::ForcedBeam::Side;

constexpr Range adjustment_range = {-30, 33};
constexpr Range extra_beams_range = {0, 3};

constexpr std::string_view shared_tremolo = "A 2-note tremolo cannot share a forced beam with other notes!";

bool is_beamable(const music::Note& note) { return note.member || note.duration < music::quarter; }

}  // namespace

void ForcedBeams::read_start() {
  if (open_) close_repeat(voice_.count());
  // The beam has to be open before the options are read, as they are written straight into it.
  open(Origin::typed, voice_.count());
  pattern_.reset();
  int numbers = 0;
  for (char letter = cursor_.take(); letter != ' '; letter = cursor_.take()) read_option(letter, numbers);
}

void ForcedBeams::read_option(char letter, int& numbers) {
  switch (letter) {
    case 'u': beam().side = Side::up; return;
    case 'l': beam().side = Side::down; return;
    case 'f': beam().side = Side::flipped; return;
    case 'h': beam().horizontal = true; return;
    case 'm': beam().beams = digit_value(cursor_.take()); return;
    case 'j': voice_.next().beam.jumps_in = open_->jumps_in = true; return;
    case ':': pattern_ = Pattern{.start = voice_.time()}; return;
    default: break;
  }
  const int value = nearest(read_signed(cursor_));
  // Numbers are told apart by their order alone: the first raises, the second changes the slope,
  // and later ones set the extra beams.
  switch (numbers++) {
    case 0: beam().raise_levels = within(adjustment_range, value, cursor_); break;
    case 1: beam().slope_change = within(adjustment_range, value, cursor_); break;
    default: beam().extra_beams = within(extra_beams_range, value, cursor_);
  }
}

void ForcedBeams::read_end() {
  const char form = cursor_.take();
  // These characters must be taken even when no beam is open, so this comes before the return.
  if (form == '-') cursor_.skip(2);
  if (!open_) return;
  // The first "]" of whatever form sets the length, even one after which the beam goes on.
  if (pattern_ && pattern_->length == 0) pattern_->length = voice_.time() - pattern_->start;
  const bool ends = !is_one_of(form, "[-");
  // Without a note since the start, the last note lies before the beam and must not get its marks.
  if (open_->first_note < voice_.count()) {
    music::BeamMarks& marks = voice_.last().beam;
    marks.thins |= form == '[';
    marks.pauses = !ends && (marks.pauses || form == '-');
    marks.jumps_out = form == 'j';
  }
  if (!ends) return;
  voice_.next().beam.after_jump = open_->jumps_in && !voice_.at_bar_line();
  close();
}

void ForcedBeams::start_note(music::Note& note) {
  if (open_ && open_->holds_tremolo) cursor_.fail(shared_tremolo);
  // The new note is already in the voice, so its index is one less than the count, while the time
  // is still that of its start.
  if (!open_ && pattern_turns()) open(Origin::repeated, voice_.count() - 1);
  note.beam.forced = open_.has_value();
}

void ForcedBeams::start_tremolo() {
  const int first_note = voice_.count() - 1;
  // A start at another time means that the beam already holds earlier notes. A repeat is then cut
  // off before the tremolo.
  if (open_ && beam().start != voice_.time()) {
    if (open_->origin == Origin::typed) cursor_.fail(shared_tremolo);
    close_repeat(first_note);
  }
  if (!open_) open(Origin::tremolo, first_note);
  // A repeat that began at this very note becomes the tremolo's, so that it ends with the pair and
  // not with the pattern.
  if (open_->origin == Origin::repeated) open_->origin = Origin::tremolo;
  open_->holds_tremolo = true;
}

void ForcedBeams::end_note() {
  if (!open_) return;
  if (open_->origin == Origin::tremolo) {
    close();
  } else if (open_->origin == Origin::repeated && pattern_turns()) {
    close_repeat(voice_.count());
  }
}

void ForcedBeams::lengthen_note(int old_end) {
  // One beam may have ended and another begun at the old time, so the whole list is gone through.
  for (music::ForcedBeam& forced : voice_.voice().forced_beams) {
    if (forced.start == old_end) forced.start = voice_.time();
    if (forced.end == old_end) forced.end = voice_.time();
  }
  if (pattern_ && pattern_->start == old_end) pattern_->start = voice_.time();
  // The note now ends at another time, at which the pattern may turn.
  end_note();
}

void ForcedBeams::end_voice() {
  if (open_) close_repeat(voice_.count());
}

void ForcedBeams::open(Origin origin, int first_note) {
  voice_.voice().forced_beams.emplace_back().start = voice_.time();
  open_ = OpenBeam{origin, first_note};
}

void ForcedBeams::close() {
  beam().end = voice_.time();
  open_.reset();
}

/// A repeat that has met a note too long for a beam is left out.
void ForcedBeams::close_repeat(int end_note) {
  // The end is exclusive: from first note 4 to end 7 these are notes 4, 5 and 6. The span is made
  // before close(), which forgets the first note.
  const auto notes = std::span(voice_.voice().notes).subspan(open_->first_note, end_note - open_->first_note);
  close();
  if (std::ranges::all_of(notes, is_beamable)) return;
  voice_.voice().forced_beams.pop_back();
  // The notes were marked as they came in, so the marks must go with the beam.
  for (music::Note& note : notes) note.beam.forced = false;
}

/// Whether one repeat ends here and the next begins. A later voice is grouped as usual before the pattern's start.
bool ForcedBeams::pattern_turns() const {
  // The length is tested before it divides. With start 16 and length 32 the pattern turns at 16,
  // 48 and 80.
  return pattern_ && pattern_->length > 0 && voice_.time() >= pattern_->start &&
         (voice_.time() - pattern_->start) % pattern_->length == 0;
}

}  // namespace tov::parse
