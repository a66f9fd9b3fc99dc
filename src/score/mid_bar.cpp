/*
 * Writes to the TeX document what changes at the start of a spacing block, in a fixed order:
 * segno, clefs, bar line, key. The note of the block's first slice decides on the segno, the bar
 * line and the key, while clefs are gathered from all slices of the block. An inner bar line also
 * reports its room to the SystemSpacing, which is held by reference, as are the document and the
 * clefs.
 */
#include "score/mid_bar.h"

#include <string>
#include <string_view>

#include "common/text.h"
#include "tex/numbers.h"

namespace tov::score {
namespace {

/// A line of segnos that is longer than this takes no further one.
constexpr std::size_t segno_columns = 60;

struct InnerBarLine {
  std::string_view macro;
  float noteheads = 0;  // of fixed width
};

InnerBarLine inner_bar_line(const music::Note& first) {
  const music::BarSymbols& symbols = first.bar_symbols;
  // Both repeats must be tested before either one, or the left repeat would hide the right.
  if (symbols.left_repeat && symbols.right_repeat && !symbols.double_bar && !symbols.final_bar) {
    return {"\\leftrightrepeat", bar_line_noteheads::two_repeats};
  }
  if (symbols.left_repeat) return {"\\leftrepeat", bar_line_noteheads::repeat};
  if (symbols.right_repeat) return {"\\rightrepeat", bar_line_noteheads::repeat};
  if (symbols.double_bar) return {"\\doublebar"};
  throw InputFault{first.spot, "Unexpected mid-bar repeat command R*"};
}

}  // namespace

MidBarWriter::MidBarWriter(tex::Document& document, const bar::Metrics& metrics, SystemSpacing& spacing, Clefs& clefs)
    : document_(document), metrics_(metrics), spacing_(spacing), clefs_(clefs) {}

void MidBarWriter::write(const music::Block& input, const bar::Bar& bar, const bar::SpacingBlock& block) {
  const music::Note& first = bar.note_of(bar.slices[block.first]);
  if (first.segno_level) write_segno(*first.segno_level, input.ensemble);
  if (block.first == 0) return;
  if (block.changes_clef) change_clefs(bar, block);
  if (first.bar_symbols.draws_a_line()) write_bar_line(first);
  if (first.key_change) change_key(*first.key_change, input.style);
}

void MidBarWriter::write_segno(int level, const music::Ensemble& ensemble) {
  const std::string segno = concat("\\segnoo", tex::arg(level), '9');
  std::string line = concat("\\znotes", segno);
  for (int staff = 1; staff < ensemble.staves(); ++staff) {
    // The length is tested before a segno is added, so a line may pass the limit by one. The
    // separator moves to the new line with its segno, and the '%' keeps TeX from reading the line
    // end as a space.
    if (line.size() > segno_columns) {
      document_.line(line, '%');
      line.clear();
    }
    append(line, ensemble.separator_after(staff - 1), segno);
  }
  document_.line(line, "\\en");
}

void MidBarWriter::change_clefs(const bar::Bar& bar, const bar::SpacingBlock& block) {
  for (const music::Slice& slice : bar.slices_of(block)) {
    const std::optional<music::Clef>& clef = bar.note_of(slice).clef_change;
    if (clef) clefs_.change(bar.voices[slice.voice].voice->staff, *clef);
  }
  // One command serves all staves, so it comes after the loop has handed over every new clef.
  document_.line("\\tovnewclefs");
}

void MidBarWriter::write_bar_line(const music::Note& first) {
  const InnerBarLine bar_line = inner_bar_line(first);
  document_.line("\\advance\\barno-1%");  // it starts no new bar
  document_.line(bar_line.macro);
  // Fixed points replace the elemskips of a bar line. A double bar has 0 points, so for it only
  // the deduction remains.
  spacing_.add({bar_line.noteheads * metrics_.notehead_points, -metrics_.bar_line_elemskips});
}

void MidBarWriter::change_key(int key, const music::Style& style) {
  document_.line(key_signature(key));
  write_naturals_option(document_, style.omit_naturals);
  document_.line(change_in_place);
}

}  // namespace tov::score
