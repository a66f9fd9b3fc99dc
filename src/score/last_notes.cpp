/*
 * Works out how much room the last notes of a bar ask for before the bar line. add_last_note takes
 * one voice at a time and builds up a BarEnd shared by the voices: it appends the voice's tail and
 * keeps the largest overflow that last_graces reports. Widths are reckoned in noteheads and turned
 * into points only in last_graces. A voice must have at least one note.
 */
#include "score/last_notes.h"

#include <span>

#include "notation/grace_widths.h"

namespace tov::score {
namespace {

namespace noteheads {
constexpr float lone_grace = 1.3333F;
constexpr float after_last_graces = 0.5F;
}  // namespace noteheads

/// A rest keeps as clear of the bar line as a low note would, unless the user has placed it.
bool reaches_up(const bar::BarVoice& voice, int index) {
  const music::Note& note = voice.notes[index];
  if (!note.rest) return voice.own_stem(index) == music::Stem::up;
  if (is_shorter_than_quarter(note.length)) return false;
  return voice.voice->shared ? voice.voice->upper : !note.rest->raise_levels;
}

/// For a last note that has no more room than one gap.
float tail_of(const bar::BarVoice& voice) {
  const int index = count_of(voice.notes) - 1;
  const music::Note& note = voice.notes[index];
  // The dot is tested first, so a dotted whole note or a dotted rest still gets 0.7.
  if (note.is_dotted()) return tail_noteheads::flag_or_dot;
  if (note.length >= music::whole || !reaches_up(voice, index)) return 0;
  const bool flagged = is_shorter_than_quarter(note.length) && voice.beam_over(index) == nullptr;
  return flagged ? tail_noteheads::flag_or_dot : tail_noteheads::stem;
}

}  // namespace

float grace_noteheads(const music::GraceGroup& group, int first_accidental) {
  // A lone grace has a fixed width, and its accidental is not counted.
  if (group.notes.size() == 1) return noteheads::lone_grace;
  auto width = static_cast<float>(group.notes.size());
  for (const music::GraceNote& note : std::span(group.notes).subspan(first_accidental)) {
    if (note.has_accidental()) width += notation::grace_accidental_noteheads;
  }
  return width;
}

LastGraces last_graces(const bar::Bar& bar, const bar::BarVoice& voice, const bar::Metrics& metrics) {
  const music::GraceGroup* group = voice.notes.back().graces_after();
  if (group == nullptr) return {};
  const float width = grace_noteheads(*group, 0);
  const float needed = (width + noteheads::after_last_graces) * metrics.notehead_points;
  const float elemskips = bar::elemskips_to_bar_line(bar, voice, metrics.law);
  LastGraces graces = {group, width * metrics.notehead_points, std::nullopt};
  // One notehead is taken off the room up to the bar line. With 6 points for both a notehead and
  // an elemskip, four graces without accidentals need 4.5 * 6 = 27 points; 5 elemskips leave 30 -
  // 6 = 24, so the group overflows.
  if (needed > metrics.points_per_elemskip * elemskips - metrics.notehead_points) graces.overflow = {needed, elemskips};
  return graces;
}

void add_last_note(BarEnd& end, const bar::Bar& bar, const bar::BarVoice& voice, const notation::ChordShape* chord,
                   const bar::Metrics& metrics) {
  const music::Note& note = voice.notes.back();
  BarEnd::Tail tail = {voice.voice->staff, voice.voice->upper, 0, about_equal(note.length, bar.blocks.back().gap)};
  if (tail.fills_last_block) tail.noteheads = tail_of(voice);
  // A shifted head overrides what tail_of found, and counts even if the note does not fill the
  // last block.
  if (has_head_on_right(note, chord)) tail.noteheads = tail_noteheads::shifted_head;
  end.tails.push_back(tail);

  const std::optional<bar::Room> overflow = last_graces(bar, voice, metrics).overflow;
  // The room is replaced as a whole, so its points and elemskips belong to the same group.
  if (overflow && overflow->points > end.graces.points) end.graces = *overflow;
  if (overflow || tail.noteheads > 0) end.needs_room = true;
}

}  // namespace tov::score
