/*
 * Measures the room in front of a note by adding up, in points, what stands between its head and
 * the one before. measure_front is the centre: it fills in the accidental first, because
 * line_up_graces builds the starting points of grace groups and clef on it, and then adds the
 * clef, tail, repeat, arpeggio and least gap to the width. has_plain_front and
 * is_plain_after_plain answer from the same Site whether a note has such things in front at all.
 * tail_towards_next looks the other way, and gives the value that a later note's Approach can
 * carry as previous_tail.
 */
#include "score/note_front.h"

#include <algorithm>

#include "common/numbers.h"
#include "notation/grace_widths.h"
#include "score/last_notes.h"

namespace tov::score {
namespace {

using music::GraceGroup;
using music::Head;
using music::HeadShift;
using music::Note;
using music::OrnamentKind;
using notation::Site;

namespace noteheads {
constexpr float accidental = 0.7F;
constexpr float big_accidental = 0.9F;
constexpr float clef = 2;
constexpr float arpeggio = 1.7F;
constexpr float after_repeat = 0.17F;
constexpr float after_graces = 0.2F;
constexpr float grace_flag = 0.4F;
}  // namespace noteheads

/// Of a cautionary accidental with its parentheses, against a plain one.
constexpr float cautionary_factor = 1.4F;

// The main note is a head itself and is not among its chord_notes, so it is tested separately.
bool any_head(const Note& note, const auto& test) { return test(note) || std::ranges::any_of(note.chord_notes, test); }

/// A left parenthesis takes the place of an accidental.
bool has_accidental(const Note& note) {
  return any_head(note, [](const Head& head) { return head.accidental.printed(); }) ||
         note.has(OrnamentKind::left_parenthesis);
}

bool has_arpeggio(const Note& note) {
  return any_head(note, [](const Head& head) { return head.arpeggio; });
}

float accidental_noteheads(const Note& note, const music::Style& style) {
  const float plain = style.big_accidentals ? noteheads::big_accidental : noteheads::accidental;
  const bool cautionary = any_head(note, [](const Head& head) { return head.accidental.cautionary; });
  // One cautionary head widens the whole: 0.7 * 1.4 = 0.98 noteheads, or 0.9 * 1.4 = 1.26 with big
  // accidentals.
  return cautionary ? plain * cautionary_factor : plain;
}

/// How much further left than usual a note's heads or accidentals reach, in points.
float overhang(const Site& site, float notehead) {
  const auto points = [&](int twentieths) { return from_twentieths(twentieths) * notehead; };
  if (site.chord != nullptr) {
    return std::max(site.chord->has_head_on_left ? notehead : 0, points(site.chord->accidental_reach_twentieths));
  }
  const Note& note = site.note();
  // A shift to the left is negative, so -10 becomes a reach of 10 twentieths. A shift to the right
  // gives a negative reach, which the maximum below turns into 0.
  const int accidental_reach = has_accidental(note) ? -note.accidental.shift_twentieths.value_or(0) : 0;
  return points(std::max(accidental_reach, note.head_shift == HeadShift::left ? music::notehead_twentieths : 0));
}

bool has_flag_on_right(const bar::BarVoice& voice, int index) {
  const bar::Beam* beam = voice.beam_over(index);
  // A beam whose first note is never_beamed does not count as one here, so its notes can still
  // have flags.
  if (beam != nullptr && !voice.notes[beam->first].never_beamed) return false;
  const Note& note = voice.notes[index];
  return !note.rest && is_shorter_than_quarter(note.length) && voice.own_stem(index) == music::Stem::up;
}

bool previous_head_is_on_left(const Site& site) {
  if (site.index == 0) return false;
  const Note& previous = site.voice.notes[site.index - 1];
  return !previous.is_chord() && previous.head_shift == HeadShift::left;
}

/// In points.
struct GraceWidth {
  float notes = 0;  // from the first head on
  float whole = 0;  // with the first accidental and the gap that follows the group
};

GraceWidth width_of(const GraceGroup* group, float notehead) {
  if (group == nullptr) return {};
  // The first accidental is left out here because `notes` starts at the first head; it is added to
  // `whole` below. A lone grace without a beam takes 1.3333 - 0.4 = 0.9333 noteheads, which at 6
  // points makes `notes` 5.6 and `whole` 5.6 + 1.2 = 6.8.
  float heads = grace_noteheads(*group, 1);
  if (group->notes.size() == 1 && group->beams == 0) heads -= noteheads::grace_flag;
  const float notes = (heads + std::max(group->extra_noteheads, 0.0F)) * notehead;
  float whole = notes + noteheads::after_graces * notehead;
  if (group->notes.front().has_accidental()) whole += notation::first_grace_accidental_noteheads * notehead;
  return {notes, whole};
}

/// From the note leftwards: its accidental, its own group, the previous note's group, and a clef.
void line_up_graces(Front& front, const Site& site, float notehead) {
  const GraceGroup* previous_group = site.previous_graces();
  const GraceGroup* own_group = site.note().graces_before();
  // In a run of notes that are each followed by a group, every gap is made wide enough for two.
  const bool counts_next = previous_group != nullptr && own_group == nullptr;
  const GraceWidth previous = width_of(previous_group, notehead);
  const GraceWidth own = width_of(counts_next ? site.note().graces_after() : own_group, notehead);
  // A group counted ahead follows this note. It widens the gap but must not push the previous
  // group or the clef further left.
  const float own_in_front = counts_next ? 0 : own.whole;
  const float reach = overhang(site, notehead);

  front.width += previous.whole;
  front.width += own.whole;
  front.own_graces = own.notes + front.accidental + reach;
  front.previous_graces = previous.notes + front.accidental + reach + own_in_front;
  // The clef goes in front of the previous note's group if nothing else divides them or if that
  // group stands far after its note; otherwise it goes between the two groups. With both groups
  // 6.8 points in whole and no accidental or overhang, it starts 13.6 points before the note in
  // the far case, else 6.8.
  const bool clears_previous =
      own_group == nullptr || (previous_group != nullptr && previous_group->stands_far_after());
  front.clef = front.accidental + (clears_previous ? previous.whole : 0) + own_in_front + reach;
}

}  // namespace

float tail_towards_next(const bar::BarVoice& voice, int index, const notation::ChordShape* chord) {
  const Note& note = voice.notes[index];
  if (!note.plain) {
    // The shifted head is tested first because it reaches furthest, 1 against 0.7. Tails are not
    // added up: a shifted head with a dot still gives 1.
    if (has_head_on_right(note, chord)) return tail_noteheads::shifted_head;
    if (note.has(OrnamentKind::right_parenthesis)) return tail_noteheads::flag_or_dot;
  }
  return note.is_dotted() || has_flag_on_right(voice, index) ? tail_noteheads::flag_or_dot : 0;
}

bool has_graces_in_front(const Site& site) {
  return site.note().graces_before() != nullptr || site.previous_graces() != nullptr;
}

bool is_plain_after_plain(const Site& site) {
  // The first note of a bar has none before it in the voice's notes, so only its own plainness
  // counts.
  return site.note().plain && (site.index == 0 || site.voice.notes[site.index - 1].plain);
}

bool has_plain_front(const Site& site, const Approach& approach) {
  const Note& note = site.note();
  const bool head_on_left = site.chord != nullptr ? site.chord->has_head_on_left : note.head_shift == HeadShift::left;
  return !approach.changes_clef && !note.space.before && !head_on_left && !has_accidental(note) &&
         !has_arpeggio(note) && !has_graces_in_front(site) && approach.previous_tail == 0;
}

Front measure_front(const Site& site, const Approach& approach, const music::Style& style, float notehead_points) {
  // A voice's size scales its noteheads, and with them every width below.
  const float notehead = site.voice.voice->size * notehead_points;
  Front front = {.width = notehead};
  if (has_accidental(site.note())) {
    front.accidental = accidental_noteheads(site.note(), style) * notehead;
    // This is kept whatever the style, and without the cautionary factor.
    front.big_accidental = noteheads::big_accidental * notehead;
  }
  line_up_graces(front, site, notehead);
  if (approach.changes_clef) front.width += noteheads::clef * notehead;
  front.width += approach.previous_tail * notehead;
  if (approach.after_repeat) front.width += noteheads::after_repeat * notehead;
  if (has_arpeggio(site.note())) front.width += noteheads::arpeggio * notehead;
  front.width += least_gap_noteheads * notehead;
  // After a bar line, repeat or key change there is no head before to clear, so the notehead that
  // the width began with is taken out again.
  if (!approach.after_previous_note()) front.width -= notehead;
  front.width += overhang(site, notehead);
  // A single head shifted to the left leaves its usual place free, which gives this note a
  // notehead more room.
  if (previous_head_is_on_left(site)) front.width -= notehead;
  return front;
}

}  // namespace tov::score
