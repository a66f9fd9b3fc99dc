#include "score/symbol_writer.h"

#include "common/numbers.h"
#include "music/stem.h"
#include "score/bar_rests.h"
#include "score/signatures.h"
#include "tex/numbers.h"

namespace tov::score {
namespace {

using music::HeadShift;
using notation::Site;

/// The user's own TeX gets a line to itself from this length on.
constexpr std::size_t long_literal_columns = 71;

// In the unit of \stemlength.
constexpr float usual_stem = 4.66F;
constexpr float stem_per_level = 0.667F;

// How far the symbols on a note stand out, in levels.
constexpr int head_reach = 1;       // from the middle of the head
constexpr int slur_reach = 4;       // over the level at which the end of a slur above is set, with its arc
constexpr int dynamic_reach = 6;    // below the head or the stem, or the staff
constexpr int more_beam_reach = 2;  // each beam after the first

}  // namespace

SymbolWriter::SymbolWriter(tex::Line& line, const input::LineStore& store, const scan::Survey& survey,
                           const bar::Metrics& metrics, notation::FigureDrops& drops, notation::Reach& reach,
                           Reporter& reporter)
    : line_(line),
      metrics_(metrics),
      reach_(reach),
      postscript_slurs_(survey.postscript_slurs),
      notes_(line.document(), speller_, drops),
      beams_(line, speller_, notes_, drops, metrics, survey.tuplet_macros, reporter),
      heads_(line, speller_, metrics, reach, reporter),
      slurs_(line, speller_, slur_numbers_, survey.postscript_slurs),
      graces_(line, speller_, slur_numbers_, beams_.numbers(), metrics, survey.postscript_slurs),
      dynamics_(line, survey.postscript_slurs, survey.setup.music_size, metrics, store, reporter) {}

void SymbolWriter::start_bar(const music::Block& block, const bar::Bar& bar, bool starts_system) {
  bar_ = &bar;
  dynamics_.start_bar(bar, starts_system);
  top_staff_ = block.ensemble.staves() - 1;
  in_multibar_rest_ = block.is_multibar_rest(bar.index);
  beams_.start_bar(bar);
  heads_.start_bar(block.style);
}

void SymbolWriter::start_voice(const bar::BarVoice& voice) {
  speller_.restart();
  in_centred_rest_ = is_centred_rest(*bar_, voice);
}

void SymbolWriter::start_shift(const music::Note& note) {
  if (note.space.shift_start) write_shift(*note.space.shift_start);
}

void SymbolWriter::write(const bar::BarVoice& voice, int index, const Clearance& clearance,
                         const bar::SpacingBlock& block) {
  Site site = {voice, index, clearance.chord};
  // A plain note after a plain one has nothing but its beam, a dot that may be lowered, and itself to write.
  const bool plain = clearance.plain_after_plain;
  if (!plain) write_symbols_before_beam(site, clearance);
  beams_.open(site, block);
  const std::optional<int> slur_level = plain ? std::nullopt : write_symbols_at_head(site, clearance);
  if (!plain || site.note().is_dotted()) heads_.write_dot_shift(site);
  if (!plain) write_stem_length(site);
  if (!in_centred_rest_) write_note(site);
  if (!plain) write_symbols_after_note(site);
  measure(site, slur_level);
}

void SymbolWriter::write_symbols_before_beam(const Site& site, const Clearance& clearance) {
  const music::Note& note = site.note();
  if (clearance.changes_clef) write_clef(*note.clef_change, clearance.front.clef);
  if (!note.literal_tex.empty()) write_literal(note.literal_tex);
  heads_.write_arpeggio(site);
}

/// Returns the level of the end of a slur above the note, if any.
std::optional<int> SymbolWriter::write_symbols_at_head(const Site& site, const Clearance& clearance) {
  const music::Note& note = site.note();
  const bool top_voice = &site.voice == &bar_->voices.back();
  const std::optional<int> slur_level = note.slurs.empty() ? std::nullopt : slurs_.write(site, top_voice);
  write_graces_before(site, clearance);
  if (const music::GraceGroup* graces_after = note.graces_after()) graces_.start_slur_to_group(site, *graces_after);
  if (!note.dynamics.empty()) dynamics_.write(site);
  heads_.write_chord_notes(site);
  heads_.write_breath(site);
  // A centred rest, which fills its bar, takes its marks to the middle of the bar with it.
  if (!in_centred_rest_ || in_multibar_rest_) heads_.write_ornaments(site, slur_level);
  heads_.write_accidental(site, clearance.big_accidental);
  return slur_level;
}

void SymbolWriter::write_symbols_after_note(const Site& site) {
  const music::Note& note = site.note();
  if (note.space.shift_end) write_shift(-*note.space.shift_end);
  if (const music::GraceGroup* graces_after = note.graces_after()) write_graces_after(site, *graces_after);
}

void SymbolWriter::write_graces_at_bar_line(const bar::BarVoice& voice, const LastGraces& graces) {
  graces_.write_ahead(*graces.group, {voice, count_of(voice.notes) - 1}, graces.points);
}

void SymbolWriter::write_clef(const music::Clef& clef, float points_before) {
  const tex::Fixed offset = tex::fixed(points_before, 1, 3);
  if (points_before > 0) line_.add("\\off{-", offset, "pt}");
  line_.add(clef_symbol(clef));
  if (points_before > 0) line_.add("\\off{", offset, "pt}");
}

void SymbolWriter::write_literal(const std::string& tex) {
  if (tex.size() < long_literal_columns) {
    line_.add(tex);
  } else {
    line_.end();
    line_.document().line(tex, '%');
  }
}

void SymbolWriter::write_graces_before(const Site& site, const Clearance& clearance) {
  const music::GraceGroup* previous = clearance.previous_graces;
  if (previous != nullptr && previous->stands_far_after()) {
    graces_.write_ahead(*previous, site, clearance.front.previous_graces);
  }
  if (clearance.own_graces != nullptr) graces_.write_before(site, clearance.front.own_graces);
}

void SymbolWriter::write_stem_length(const Site& site) {
  if (const std::optional<int> halves = site.note().stem_change_halves) {
    line_.add("\\stemlength{");
    line_.add(tex::fixed(static_cast<float>(*halves) * 0.5F * stem_per_level + usual_stem, 1, 4), '}');
  } else if (site.index > 0 && site.voice.notes[site.index - 1].stem_change_halves) {
    line_.add("\\stemlength{", tex::fixed(usual_stem, 2), '}');
  }
}

void SymbolWriter::write_note(const Site& site) {
  const music::Note& note = site.note();
  const bool beamed = site.place().beam.has_value();
  if (!beamed && note.tremolo_strokes > 0) line_.add(notation::NoteWriter::tremolo(site));
  if (note.head_shift != HeadShift::none) line_.add(notation::shifted_group(note.head_shift));
  if (beamed) {
    beams_.write_note(site);
  } else {
    line_.start_piece();
    notes_.append_text(line_.text(), site, note.duration);
    line_.end_piece();
  }
  if (note.head_shift != HeadShift::none) line_.add('}');
}

/// Halves are rounded away from zero, so that a shift and its opposite cancel.
void SymbolWriter::write_shift(float points) {
  line_.add("\\off{", tex::fixed(static_cast<float>(nearest(points * 10)) / 10, 1, 3), "pt}");
}

void SymbolWriter::write_graces_after(const Site& site, const music::GraceGroup& group) {
  const bool is_last = site.index + 1 == count_of(site.voice.notes);
  const bool far = is_last ? last_graces(*bar_, site.voice, metrics_).stands_at_bar_line() : group.stands_far_after();
  if (far) return;
  // The group is set from one step behind its note, and a centred rest has not taken that step.
  if (in_centred_rest_) line_.add("\\sk");
  graces_.write_close_after(site);
  if (in_centred_rest_) line_.add("\\bsk");
}

/// Where the note's heads, stem and beams, slur and dynamics stand out from its staff. Its ornaments see to their own.
void SymbolWriter::measure(const Site& site, std::optional<int> slur_level) {
  const music::Note& note = site.note();
  const int staff = site.voice.voice->staff;
  // What stands out of a system is what stands over its top staff and under its bottom one.
  if (note.rest || (staff != 0 && staff != top_staff_)) return;
  const int bottom = site.bottom_line();
  int high = (site.chord != nullptr ? site.chord->highest : note.level) - bottom + head_reach;
  int low = (site.chord != nullptr ? site.chord->lowest : note.level) - bottom - head_reach;
  if (note.duration < music::whole) {
    const int stem = music::drawn_stem_levels - head_reach + more_beam_reach * std::max(0, site.place().beams - 1);
    if (site.stem() == music::Stem::up) {
      high += stem;
    } else {
      low -= stem;
    }
  }
  // TeX sees nothing of a PostScript slur.
  if (slur_level && !postscript_slurs_) high = std::max(high, *slur_level - bottom + slur_reach);
  if (!note.dynamics.empty()) low = std::min(low, 0) - dynamic_reach;
  reach_.extend(staff, low, high);
}

}  // namespace tov::score
