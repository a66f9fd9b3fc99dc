#include "notation/head_writer.h"

#include "common/numbers.h"
#include "notation/accidental.h"
#include "notation/chord_head.h"
#include "notation/ornaments.h"
#include "tex/numbers.h"

namespace tov::notation {
namespace {

constexpr float lowered_dot_levels = 2;

}  // namespace

void HeadWriter::start_bar(const music::Style& style) {
  style_ = style;
  arpeggios_.start_bar();
}

void HeadWriter::write_arpeggio(const Site& site) {
  if (site.note().arpeggio) arpeggios_.add_end(site, site.head_level());
}

void HeadWriter::write_chord_notes(const Site& site) {
  if (site.chord == nullptr) return;
  for (int refused = 0; refused < site.chord->refused_shifts; ++refused) {
    reporter_.message(" ");
    reporter_.message("WARNING: auto-generated accidental shift too big for TOV, ignoring");
  }
  for (int index = 0; index < count_of(site.chord->others); ++index) {
    write_chord_note(site, site.note().chord_notes[index], site.chord->others[index]);
  }
}

void HeadWriter::write_breath(const Site& site) {
  const std::optional<music::Breath>& breath = site.note().breath;
  if (!breath) return;
  std::string shift = "0";
  if (breath->shift_tenths) {
    const float noteheads = from_tenths(*breath->shift_tenths);
    shift = concat('{', tex::fixed(noteheads, 1, noteheads < 0 ? 4 : 3), '}');
  }
  line_.add(breath->caesura ? "\\pcaesura" : "\\pbreath", tex::arg(breath->raise_levels), shift);
}

void HeadWriter::write_ornaments(const Site& site, std::optional<int> slur_level) {
  const music::Note& note = site.note();
  if (note.ornaments.empty()) return;
  line_.start_piece();
  append_ornaments(line_.text(), site, {note, site.head_level(), note.duration, slur_level}, speller_, reach_);
  line_.end_piece();
}

void HeadWriter::write_accidental(const Site& site, bool big) {
  const music::Note& note = site.note();
  if (!note.accidental.printed()) return;
  int shift = note.accidental.shift_twentieths.value_or(0);
  if (site.chord != nullptr) {
    shift = site.chord->main.accidental_shift_twentieths.value_or(0);
  } else if (note.head_shift == music::HeadShift::left) {
    shift -= music::notehead_twentieths;
  }
  line_.add(accidental_of(site, note.accidental, site.head_level(), shift, big));
}

void HeadWriter::write_dot_shift(const Site& site) { move_dot(site, site.note(), site.written_level()); }

void HeadWriter::write_chord_note(const Site& site, const music::Head& head, const HeadShape& shape) {
  move_dot(site, head, shape.level);
  if (!head.ornaments.empty()) {
    // To its ornaments, a chord note in an x-tuplet is always a short note with a stem.
    const int duration = site.note().member ? music::quarter : site.note().duration;
    line_.start_piece();
    append_ornaments(line_.text(), site, {head, shape.level, duration}, speller_, reach_);
    line_.end_piece();
  }
  if (head.arpeggio) arpeggios_.add_end(site, shape.level);

  std::string accidental;
  if (head.accidental.printed()) {
    const int shift = shape.accidental_shift_twentieths.value_or(0);
    accidental = accidental_of(site, head.accidental, head.level, shift, !style_.small_accidentals);
  }
  line_.add(accidental, chord_head_macro(site, shape.shift), speller_.spell(shape.level, site.middle_line()).padded());
}

/// The dot of a head on a line goes into the space above, which in a lower voice may be asked to be the space below,
/// unless a head of the chord stands in that space with its own dot. Where the space above holds the other head of a
/// second, which stands beside it, the dot goes below too, if no head on the line beneath sends its dot there.
bool HeadWriter::lowers_dot(const Site& site, int level) const {
  const music::Note& note = site.note();
  if (note.rest || !note.is_dotted() || is_odd(level - site.middle_line())) return false;
  const auto has_head_at_level = [&](int other) { return site.chord != nullptr && has_head_at(*site.chord, other); };
  if (has_head_at_level(level - 1)) return false;
  const music::Voice& voice = *site.voice.voice;
  if (style_.lower_dots && voice.shared && !voice.upper) return true;
  return has_head_at_level(level + 1) && !has_head_at_level(level - 2);
}

void HeadWriter::write_moved_dot(const Site& site, const music::Head& head, bool lowered) {
  music::DotShift shift = head.dot_shift.value_or(music::DotShift{});
  if (lowered) shift.raise_levels -= lowered_dot_levels;
  line_.add("\\makeatletter\\def\\C@Point#1#2{\\TOVpt{", tex::tenths(shift.raise_levels), "}{",
            tex::tenths(shift.shift_noteheads), '}', site.note().double_dotted ? 1 : 0, "}\\makeatother");
}

std::string HeadWriter::accidental_of(const Site& site, const music::Accidental& accidental, int level,
                                      int shift_twentieths, bool big) {
  const tex::Pitch pitch = speller_.spell(level + accidental.raise_levels.value_or(0), site.middle_line());
  return accidental_text(accidental, pitch, shift_twentieths, big);
}

}  // namespace tov::notation
