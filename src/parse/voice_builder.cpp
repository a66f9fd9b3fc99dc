/*
 * Builds one voice at a time as a list of notes that ends with a blank entry for the next note.
 * start puts that entry in, add_note turns it into the last note and appends a new one, and finish
 * drops it and hands the voice over. Meanwhile advance files the end of each bar that fills up,
 * and resolve moves the reference level, which is saved for each voice so that its next block goes
 * on from there.
 */
#include "parse/voice_builder.h"

#include <algorithm>
#include <utility>

namespace tov::parse {

void VoiceBuilder::start(music::Voice voice) {
  voice_ = std::move(voice);
  take_spent_room();
  // One more than the notes, for the blank next entry.
  voice_.notes.reserve(most_notes_ + 1);
  voice_.notes.emplace_back();
  time_ = 0;
  bar_start_ = 0;
  reference_ = saved_references_[voice_];
  cursor_.set_bar(grid_.number_of(0));
}

music::Voice VoiceBuilder::finish() {
  // Grace notes that wait for a next note are dropped with it, so the level they moved is put
  // back.
  if (next().graces_before() != nullptr) reference_ = reference_before_graces_;
  save_reference();
  most_notes_ = std::max(most_notes_, count());
  // Dropped before the loop, so that what it collected has no effect on the two summaries of the
  // voice.
  voice_.notes.pop_back();
  voice_.all_plain = true;
  voice_.draws_bar_lines = false;
  for (music::Note& note : voice_.notes) {
    note.plain = !note.has_rare_symbols();
    voice_.all_plain = voice_.all_plain && note.plain;
    voice_.draws_bar_lines = voice_.draws_bar_lines || note.bar_symbols.draws_a_line();
  }
  return std::move(voice_);
}

void VoiceBuilder::refuse_missing_note() const { cursor_.fail("This must come after a note in the same input block!"); }

music::Head& VoiceBuilder::last_head() {
  music::Note& main = last();
  return main.is_chord() ? main.chord_notes.back() : main;
}

std::span<music::Note> VoiceBuilder::last_group() {
  // Every member has a share, but only the first has the tuplet. If the last three of five notes
  // form one, first goes from 4 to 2 and the span holds 3 notes. An ordinary last note stops the
  // loop at once.
  int first = count() - 1;
  while (note(first).member && !note(first).tuplet) --first;
  return std::span(voice_.notes).subspan(first, count() - first);
}

music::Note& VoiceBuilder::add_note() {
  if (!has_notes()) saved_references_[voice_] = reference_;
  if (next().clef_change) staves_.change_clef(voice_.staff, *next().clef_change);
  next().spot = cursor_.spot();
  voice_.notes.emplace_back();
  return before_next();
}

int VoiceBuilder::resolve(const TypedPitch& pitch) {
  const int steps = staves_.transposition(voice_.staff, next().clef_change);
  const int level = music::level_of(pitch.letter, pitch.octave.value_or(0)) + steps;
  // An octave digit sets the level outright. Otherwise the letter goes to the octave nearest the
  // reference, and the signs then move it by whole octaves.
  reference_ = pitch.octave ? level : music::nearest_octave(level, reference_);
  reference_ += pitch.octaves_moved * music::steps_per_octave;
  if (reference_ < music::lowest_level || reference_ > music::highest_level) {
    cursor_.fail("This pitch is out of range!", -1);
  }
  return reference_;
}

void VoiceBuilder::advance(int duration) {
  time_ += duration;
  // Compared before the bar end is filed, because bar_length() asks for the bar that bar() counts.
  if (time_ != bar_start_ + bar_length()) return;
  bar_start_ = time_;
  voice_.bar_ends.push_back(count());
  cursor_.set_bar(grid_.number_of(bar()));
}

void VoiceBuilder::reach_end() {
  if (bar() > 0 && at_bar_line()) cursor_.set_bar(grid_.number_of(bar() - 1));
}

/// A voice of an earlier block lends its room, while there are some left.
void VoiceBuilder::take_spent_room() {
  if (spent_.empty()) return;
  voice_.notes = std::move(spent_.back().notes);
  voice_.notes.clear();
  voice_.bar_ends = std::move(spent_.back().bar_ends);
  voice_.bar_ends.clear();
  spent_.pop_back();
}

/// A second voice that is new in this block starts from where its first voice started.
void VoiceBuilder::save_reference() {
  // Leaves behind whether this voice was an upper one, and gets the same about the staff's voice
  // before it. A lower voice thus learns whether the staff already had a second voice, whose own
  // level must then be kept.
  const bool second_voice_goes_on = std::exchange(second_voice_goes_on_[voice_.staff], voice_.upper);
  if (!voice_.upper && !second_voice_goes_on) saved_references_.of(voice_.staff, true) = saved_references_[voice_];
  // Comes last, since the line above still needs the level from which the voice started.
  saved_references_[voice_] = reference_;
}

}  // namespace tov::parse
