/*
 * Writes rests into the body of the TeX macro \atnextbar, so that they take effect at the bar line
 * and not where they are written. A multibar rest goes on each staff, while centred rests are
 * chosen voice by voice with is_centred_rest.
 */
#include "score/bar_rests.h"

#include <string>
#include <string_view>

#include "common/numbers.h"
#include "notation/note_writer.h"
#include "tex/numbers.h"

namespace tov::score {
namespace {

constexpr std::string_view open_at_next_bar = "\\def\\atnextbar{\\znotes";

// Ends both the notes group and the macro body that open_at_next_bar begins.
void close_at_next_bar(tex::Line& line) {
  line.add("\\en}%");
  line.end_as_it_is();
}

/// The one that has a form of its own over a centred rest.
std::optional<music::OrnamentKind> centred_fermata(const music::Note& note) {
  // If a note has both kinds, the fermata above wins.
  for (const music::OrnamentKind kind : {music::OrnamentKind::fermata, music::OrnamentKind::fermata_below}) {
    if (note.has(kind)) return kind;
  }
  return std::nullopt;
}

void write_centred_rest(tex::Line& line, const bar::BarVoice& voice, notation::Reach& reach) {
  // \value stays unexpanded inside the definition, so BarMargin can still change it after the rest
  // is written.
  constexpr std::string_view margins = "}{-2}{\\value}";
  const std::optional<music::OrnamentKind> fermata = centred_fermata(voice.notes.front());
  const std::string rest = notation::NoteWriter::centred_rest({voice, 0}, fermata, reach);
  line.add("\\CenterBar{");
  if (fermata) {
    line.add(rest, margins);
  } else {
    line.add(rest);
    line.add(margins);
  }
}

}  // namespace

bool is_centred_rest(const bar::Bar& bar, const bar::BarVoice& voice) {
  if (voice.notes.size() > 1 || !voice.beams.empty() || bar.time.pickup) return false;
  const std::optional<music::Rest>& rest = voice.notes.front().rest;
  return rest && !rest->off_centre && !rest->blank;
}

void write_multibar_rest(tex::Line& line, const music::Block& block, float shift_points) {
  const int bars = block.multibar_rest->count;
  line.add(open_at_next_bar);
  for (int staff = 0; staff < block.ensemble.staves(); ++staff) {
    if (staff > 0) line.add(block.ensemble.separator_after(staff - 1));
    line.add("\\mbrest", tex::arg(bars), tex::arg(nearest(shift_points)), '0');
  }
  close_at_next_bar(line);
  // A rest of 4 bars moves the counter on by 3, and a rest of one bar leaves it alone.
  if (bars > 1) line.document().line("\\advance\\barno", bars - 1, '%');
}

void write_centred_rests(tex::Line& line, const music::Ensemble& ensemble, const bar::Bar& bar,
                         notation::Reach& reach) {
  // Clears the shift that a clef after an earlier bar may have left in \value.
  line.add("\\def\\value{0}");
  line.add(open_at_next_bar);
  for (const bar::BarVoice& voice : bar.voices) {
    const int staff = voice.voice->staff;
    // Separators are written for staves without a centred rest too, or later rests would land on
    // the wrong staff. An upper voice adds none, as it shares its staff with the lower one.
    if (staff > 0 && !voice.voice->upper) line.add(ensemble.separator_after(staff - 1));
    if (is_centred_rest(bar, voice)) write_centred_rest(line, voice, reach);
  }
  close_at_next_bar(line);
}

}  // namespace tov::score
