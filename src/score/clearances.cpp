#include "score/clearances.h"

#include "bar/room.h"
#include "common/numbers.h"

namespace tov::score {
namespace {

music::Stem written_stem(const bar::BarVoice& voice, int note) {
  const bar::Beam* beam = voice.beam_over(note);
  return beam != nullptr ? beam->stem : voice.own_stem(note);
}

/// The duration of an x-tuplet's last member does not say where that member starts.
bool follows_tuplet(const notation::Site& site) {
  return site.index >= 2 && site.voice.notes[site.index - 2].duration == 0;
}

}  // namespace

Clearances::Clearances(const bar::Metrics& metrics, SystemSpacing& spacing) : metrics_(metrics), spacing_(spacing) {}

void Clearances::start_bar(const bar::Bar& bar, const music::Style& style) {
  style_ = style;
  voices_.resize(bar.voices.size());
  for (std::vector<Clearance>& notes : voices_) notes.clear();
  chords_.clear();
}

void Clearances::make_room(bar::Bar& bar, const bar::SpacingBlock& block) {
  spaces_.clear();
  const Opening opening = opening_of(bar, block);
  for (const music::Slice& slice : bar.slices_of(block)) clear_note(bar, block, opening, slice);
  spaces_.move_notes(bar, block, metrics_.points_per_elemskip);
}

/// Repeats and key changes always start a block, and its first note carries them.
Clearances::Opening Clearances::opening_of(const bar::Bar& bar, const bar::SpacingBlock& block) {
  const music::Note& first = bar.note_of(bar.slices[block.first]);
  return {
      .after_repeat = first.bar_symbols.left_repeat || first.bar_symbols.right_repeat,
      .after_key_change = first.key_change.has_value(),
  };
}

void Clearances::clear_note(const bar::Bar& bar, const bar::SpacingBlock& block, const Opening& opening,
                            const music::Slice& slice) {
  std::vector<Clearance>& clearances = voices_[slice.voice];
  Clearance& clearance = clearances.emplace_back();
  const bar::BarVoice& voice = bar.voices[slice.voice];
  const music::Note& note = voice.notes[slice.note];
  if (note.is_chord()) {
    clearance.chord = &chords_.emplace_back(notation::shape_chord(note, written_stem(voice, slice.note)));
  }

  const notation::Site site = {voice, slice.note, clearance.chord};
  // Whether the front is plain depends only on the note and on what the note before leaves.
  const int previous = slice.note - 1;
  Approach approach = {
      .previous_tail = previous >= 0 ? tail_towards_next(voice, previous, clearances[previous].chord) : 0,
      .changes_clef = block.changes_clef && note.clef_change,
  };
  clearance.plain_after_plain = is_plain_after_plain(site);
  // A plain note after a plain one has none of its own symbols in front.
  if (clearance.plain_after_plain ? approach.previous_tail == 0 : has_plain_front(site, approach)) return;
  const bool at_block_start = about_equal(slice.start, block.start);
  approach.after_repeat = at_block_start && opening.after_repeat;
  approach.after_key_change = at_block_start && opening.after_key_change;
  approach.after_bar_line = slice.note == 0;

  clearance.previous_graces = site.previous_graces();
  clearance.own_graces = note.graces_before();
  clearance.changes_clef = approach.changes_clef;
  clearance.front = measure_front(site, approach, style_, metrics_.notehead_points);
  fit(clearance, site, elemskips_before(bar, site, approach));
  // The layout has counted the user's spaces into the system's fixed width already.
  if (note.space.before) spaces_.add_user_space(slice.start, *note.space.before);
}

/// The room that the ordinary spacing gives in front of a note.
float Clearances::elemskips_before(const bar::Bar& bar, const notation::Site& site, const Approach& approach) const {
  if (approach.after_key_change) return 0;
  if (!approach.after_previous_note()) return metrics_.bar_line_elemskips;
  if (has_graces_in_front(site) && !follows_tuplet(site)) {
    const float unsqueezed = bar::elemskips_since_previous(bar, site.voice, site.index, metrics_.law);
    if (!about_equal(unsqueezed, 0)) return unsqueezed;
  }
  return site.place().position - site.voice.places[site.index - 1].position;
}

/// An accidental is printed big where that costs no extra space.
void Clearances::fit(Clearance& clearance, const notation::Site& site, float elemskips) {
  const Front& front = clearance.front;
  const float points = metrics_.points_per_elemskip * elemskips;
  if (!style_.small_accidentals && points > front.width + front.big_accidental) {
    clearance.big_accidental = site.chord == nullptr;
    return;
  }
  const float needed = front.width + front.accidental;
  if (needed > points) spacing_.add(spaces_.ask_for(site.place().time, {needed, elemskips}));
}

}  // namespace tov::score
