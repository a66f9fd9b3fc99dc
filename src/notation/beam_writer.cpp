/*
 * Writes the beams of all voices note by note: their openings, the heads and rests within them,
 * and their ends. After start_bar has fitted a bar's beams, open has to come before write_note at
 * each site, since it starts the segment that write_note reads and already writes the rests that
 * lead up to the beam. Each voice has a state of its own, while the beam numbers and the queue of
 * beams left open are shared. A beam in that queue waits until another segment takes it over or
 * end_piece closes it.
 */
#include "notation/beam_writer.h"

#include <algorithm>

#include "common/numbers.h"
#include "common/text.h"
#include "notation/beam_clearance.h"
#include "notation/beam_note.h"

namespace tov::notation {
namespace {

using Form = BeamSegment::Form;
using music::HeadShift;
using music::Stem;

/// Whether the note comes no later than the opening of a segment that is the voice's own.
bool leads(const Site& site, const BeamSegment& segment) {
  // In a segment of nothing but rests, which is dissolved, first is last + 1, so each of the rests
  // leads. A taken-over segment has no opening to lead up to.
  return site.index <= segment.first && segment.form != Form::taken_over;
}

/// A forced beam starts over its blank rests. That needs the opening to come before them, in the same notes group.
bool waits_for_opening(const Site& site, const BeamSegment& segment, float last_time_in_group) {
  // The form is tested first because only a drawn segment is sure to have a note at its first
  // place. The span below ends just before that note.
  if (segment.form != Form::drawn || !site.note().beam.forced) return false;
  const auto rests = site.voice.notes.subspan(site.index, segment.first - site.index);
  return std::ranges::all_of(rests, &music::Note::is_blank) &&
         site.voice.places[segment.first].time < last_time_in_group + tolerance;
}

}  // namespace

BeamWriter::BeamWriter(tex::Line& line, tex::Speller& speller, NoteWriter& notes, FigureDrops& drops,
                       const bar::Metrics& metrics, bool tuplet_macros, Reporter& reporter)
    : line_(line),
      text_(line.text()),
      speller_(speller),
      notes_(notes),
      drops_(drops),
      metrics_(metrics),
      tuplet_marks_(speller, metrics, tuplet_macros),
      reporter_(reporter) {}

void BeamWriter::start_bar(const bar::Bar& bar) {
  bar_ = &bar;
  for (const bar::BarVoice& voice : bar.voices) {
    voices_[voice.voice->number].course.fit_beams(voice, metrics_.slope_scale);
  }
}

void BeamWriter::open(Site& site, const bar::SpacingBlock& block) {
  const bar::Beam* beam = site.voice.beam_over(site.index);
  if (beam == nullptr) return;
  const BeamSegment& segment = segment_of(site);
  if (site.index == beam->first) state_of(site).course.start_beam(site.voice, *beam);
  // At the beam's first note the segment may still be that of an earlier beam, so its last note
  // alone cannot tell that a new one is due.
  if (site.index == beam->first || site.index > segment.last) start_segment(site);
  if (leads(site, segment) || site.note().tuplet) write_opening(site, block);

  if (!segment.is_open_at(site.index)) return;
  site.beam = OpenBeam{.stem = segment.stem};
  if (segment.form != Form::drawn || site.note().rest) return;
  clear_marks(site, segment, site.beam->clearance);
  clear_figures(site, segment, drops_);
}

/// A "[j" with no beam to take over starts an ordinary one.
void BeamWriter::start_segment(const Site& site) {
  VoiceState& state = state_of(site);
  const bool taken_over = site.note().beam.jumps_in && !jumps_.empty();
  state.course.start_segment(site.index, taken_over);
  state.taken_up.reset();
  if (!taken_over) return;
  const Jump& jump = jumps_.front();
  // The voice that left the beam open has not released this number, so it passes on without being
  // taken again.
  segment_of(site).number = jump.number;
  // The line counts from a position in its bar and a level on its staff, so it is of no use in
  // another. Then taken_up stays empty, and beam_for_number falls back on the segment's own line.
  if (jump.drawn && jump.bar == bar_->time.number && jump.drawn->staff == site.voice.voice->staff) {
    state.taken_up = jump.drawn;
  }
  jumps_.pop_front();
}

void BeamWriter::write_opening(const Site& site, const bar::SpacingBlock& block) {
  const music::Note& note = site.note();
  const BeamSegment& segment = segment_of(site);
  const bool leading = leads(site, segment);
  const bool unbeamed = segment.form == Form::unbeamed;
  // The group opens before the piece and closes after it. Both must hang on this one condition, or
  // the braces do not balance.
  const bool shifted = leading && note.head_shift != HeadShift::none;
  if (shifted) line_.add(shifted_group(note.head_shift));
  line_.start_piece();
  start_strokes(site);
  // Within a beam, an x-tuplet that starts after the opening gets its number from append_in_beam.
  // Without a beam it gets it here, together with a bracket.
  if (note.tuplet && (leading || unbeamed)) append_tuplet_marks(site, unbeamed ? &block : nullptr);
  if (leading && note.rest) append_leading_rest(site, block);
  if (site.index == segment.first && segment.form == Form::drawn) append_beam_start(site);
  close_piece();
  if (shifted) line_.add('}');
}

void BeamWriter::start_strokes(const Site& site) {
  const std::optional<TremoloNote> tremolo = TremoloNote::at(site, segment_of(site));
  if (!tremolo || !tremolo->is_first() || tremolo->strokes() == 0) return;
  // The number stays taken until end_strokes. While 0 is in use, the highest free one serves
  // instead, such as 23.
  state_of(site).strokes_number = numbers_.take(BeamNumbers::spare, site.note().spot);
  tremolo->append_strokes_start(text_, state_of(site).strokes_number);
}

/// At the first member of an x-tuplet. A bracket is measured in steps of the notes group that it starts in.
void BeamWriter::append_tuplet_marks(const Site& site, const bar::SpacingBlock* bracketed_in) {
  // This leaves out the bracket too.
  if (site.note().tuplet->hide_number) return;
  BeamCourse& course = state_of(site).course;
  const auto number =
      tuplet_marks_.place_number(site, course.segment(), beam_for_number(site), course.tuplet_centre_of(site.index));
  tuplet_marks_.append_number(text_, site, number, bracketed_in != nullptr);
  if (bracketed_in != nullptr) tuplet_marks_.append_bracket(text_, site, number, course.note_slope(), *bracketed_in);
}

/// A number beside the beam goes by the beam as it is drawn, which may be another voice's.
TupletMarks::Beam BeamWriter::beam_for_number(const Site& site) {
  VoiceState& state = state_of(site);
  const BeamSegment& segment = state.course.segment();
  const auto position = [&](int note) { return site.voice.places[note].position; };
  if (segment.form == Form::taken_over && state.taken_up) {
    // Distances count from where the other voice opened the beam: position 12 with a start of 4
    // gives 8.
    const DrawnLine& drawn = *state.taken_up;
    return {.stem = drawn.stem, .line = drawn.line, .distance = position(site.index) - drawn.start, .shared = true};
  }
  // An x-tuplet that starts with rests before the opening is treated as if it stood at the
  // opening, at distance 0.
  return {.stem = segment.stem,
          .line = segment.line,
          .distance = site.index > segment.first ? position(site.index) - position(segment.first) : 0,
          .shared = segment.has_beam() && state.course.holds_several_tuplets()};
}

void BeamWriter::append_leading_rest(const Site& site, const bar::SpacingBlock& block) {
  const BeamSegment& segment = segment_of(site);
  const int duration = drawn_duration(site);
  // Such a rest writes nothing yet. Two of them raise held_skips to 2, and append_beam_start then
  // writes two skips after the beam's opening.
  if (waits_for_opening(site, segment, bar_->slices[block.last].start)) {
    ++state_of(site).held_skips;
  } else if (segment.form == Form::unbeamed && duration == music::half && !site.note().is_blank()) {
    // At the start of a bracket it moves by single levels, like the shorter rests.
    append(text_, raise_by(site.place().rest_raise), "\\hpause");
  } else {
    notes_.append_text(text_, site, duration);
  }
}

void BeamWriter::append_beam_start(const Site& site) {
  VoiceState& state = state_of(site);
  BeamSegment& segment = state.course.segment();
  // The line has to be settled before its level is read below and its slope in the opening macro.
  // The number, too, must be in the segment by then, as the macros read it there.
  state.course.settle_line();
  segment.number = numbers_.take(BeamNumbers::of_voice(site.voice.voice->number), site.note().spot);

  // A tremolo's beams lie beyond its free strokes.
  int beams = site.place().beams;
  int level = segment.line.level;
  if (const auto& tuplet = site.note().tuplet; tuplet && tuplet->tremolo) {
    beams = tuplet->tremolo->beams;
    // Three strokes move the level by two in the stem's direction, one or none not at all.
    level += music::direction(segment.stem) * std::max(tuplet->tremolo->strokes - 1, 0);
  }
  const music::ForcedBeam* forced = state.course.beam().forced;

  // The stem of a note beyond the beam stands on the other side of its head.
  const bool beyond = state.course.starts_beyond();
  if (beyond) text_ += shifted_group(segment.stem == Stem::up ? HeadShift::left : HeadShift::right);
  macros_of(site, segment)
      .open(beams, forced != nullptr ? forced->extra_beams : 0, speller_.spell(level, site.middle_line()));
  if (beyond) text_ += '}';
  for (; state.held_skips > 0; --state.held_skips) text_ += "\\sk";
}

void BeamWriter::write_note(const Site& site) {
  VoiceState& state = state_of(site);
  const BeamSegment& segment = state.course.segment();
  const std::optional<TremoloNote> tremolo = TremoloNote::at(site, segment);
  const bool ends_tremolo = tremolo && !tremolo->is_first();
  line_.start_piece();
  if (ends_tremolo) end_strokes(state, *tremolo);
  // Leading rests were dealt with in write_opening and would come out twice here.
  if (!site.note().rest || !leads(site, segment)) {
    if (segment.has_beam()) {
      append_in_beam(site, state.course, tremolo);
    } else {
      append_without_beam(site, segment, tremolo);
    }
  }
  if (ends_tremolo && segment.form == Form::unbeamed) text_ += "\\slz";
  close_piece();
}

void BeamWriter::end_strokes(const VoiceState& state, const TremoloNote& tremolo) {
  // Without strokes start_strokes took no number, so strokes_number may be an old one, which
  // another beam could hold by now.
  if (tremolo.strokes() == 0) return;
  tremolo.append_strokes_end(text_, state.strokes_number);
  numbers_.release(state.strokes_number);
}

void BeamWriter::append_in_beam(const Site& site, BeamCourse& course, const std::optional<TremoloNote>& tremolo) {
  const music::Note& note = site.note();
  const BeamSegment& segment = course.segment();
  // At the opening of the voice's own beam, write_opening has already set the number. A taken-over
  // segment never leads, so even its first note is left to this place.
  if (note.tuplet && (site.index > segment.first || segment.form == Form::taken_over))
    append_tuplet_marks(site, nullptr);
  if (site.index == segment.last) course.turn_for_last_note();
  macros_of(site, segment).adapt_to(site.index);
  const std::optional<ClosingMacro> closing = site.index == segment.last ? end_beam(site, segment) : std::nullopt;

  if (note.rest) {
    if (closing) text_ += closing->view();
    notes_.append_text(text_, site, note.member ? drawn_duration(site) : note.duration);
  } else if (tremolo) {
    if (closing) text_ += closing->view();
    tremolo->append_beamed(text_, speller_);
  } else {
    append_beamed_note(text_, site, segment.number, speller_, closing);
  }
}

/// The macro that closes the beam before the note, unless the beam waits for another voice.
std::optional<ClosingMacro> BeamWriter::end_beam(const Site& site, const BeamSegment& segment) {
  const ClosingMacro closing = macros_of(site, segment).closing();
  if (!site.note().beam.jumps_out) {
    // The closing macro already holds the number as text, so releasing it first does no harm.
    numbers_.release(segment.number);
    return closing;
  }
  // Whether another voice goes on with it is known only later. Should none, it ends here after all.
  VoiceState& state = state_of(site);
  // A taken-over beam hands on the line that it took up, so that a third voice still measures from
  // the first opening. If it took up none, it hands on none.
  const std::optional<DrawnLine> drawn = segment.form == Form::taken_over
                                             ? state.taken_up
                                             : DrawnLine{.stem = state.course.beam().stem,
                                                         .line = segment.line,
                                                         .start = site.voice.places[segment.first].position,
                                                         .staff = site.voice.voice->staff};
  jumps_.emplace_back(
      Jump{.number = segment.number, .bar = bar_->time.number, .closing = std::string(closing.view()), .drawn = drawn});
  // The closing macro would have gone here, after the last changes to the beams and before the
  // last head. close_piece makes a slot of this place.
  jump_end_ = text_.size();
  return std::nullopt;
}

void BeamWriter::append_without_beam(const Site& site, const BeamSegment& segment,
                                     const std::optional<TremoloNote>& tremolo) {
  const music::Note& note = site.note();
  if (note.rest || note.forced_stem || segment.form == Form::dissolved) {
    notes_.append_text(text_, site, tremolo && !note.rest ? tremolo->duration() : drawn_duration(site));
  } else if (tremolo) {
    tremolo->append_unbeamed(text_, line_.piece_start(), speller_);
  } else {
    append_flagged_note(text_, site, speller_, line_.document());
  }
}

void BeamWriter::end_piece() {
  // Beams that were taken over have left the queue, so the slots filled here are those of beams
  // that no voice went on with.
  for (const Jump& jump : jumps_) {
    line_.document().fill(jump.slot, jump.closing);
    reporter_.both();
    reporter_.message(
        concat(R"(WARNING: No "[j" took up the beam left open in bar )", jump.bar, R"(, which ends at its "]j"!)"));
  }
  jumps_.clear();
}

void BeamWriter::close_piece() {
  // A piece leaves at most one beam open, and its jump was queued last, so the slot belongs to the
  // one at the back. The reset lets the next piece end in the plain way.
  if (jump_end_) {
    jumps_.back().slot = line_.end_piece_with_text(*jump_end_);
    jump_end_.reset();
  } else {
    line_.end_piece();
  }
}

}  // namespace tov::notation
