/*
 * Works in two steps, because the margin depends on the bars on both sides of the bar line.
 * end_bar stores what the finished bar leaves behind, and write_before combines it with the clefs
 * of the next bar to make room, move rests aside and write the new clefs. Each write_before
 * therefore relies on the end_bar call before it.
 */
#include "score/bar_margin.h"

#include <algorithm>
#include <optional>

#include "common/numbers.h"
#include "tex/numbers.h"

namespace tov::score {
namespace {

constexpr float clef_noteheads = 2.3F;
constexpr float clef_music_sizes = 0.55F;

// A clef change counts only in a staff's lower voice; change_clefs skips upper voices in the same
// way.
bool changes_clef(const NextBar& bar, const music::Voice& voice) {
  return !voice.upper && bar.first_note_of(voice).clef_change;
}

bool changes_clef(const NextBar& bar, int staff) {
  return std::ranges::any_of(
      bar.block.voices, [&](const music::Voice& voice) { return voice.staff == staff && changes_clef(bar, voice); });
}

bool changes_any_clef(const NextBar& bar) {
  return std::ranges::any_of(bar.block.voices, [&](const music::Voice& voice) { return changes_clef(bar, voice); });
}

}  // namespace

BarMargin::BarMargin(tex::Document& document, const bar::Metrics& metrics, SystemSpacing& spacing, Clefs& clefs,
                     int music_size)
    : document_(document),
      metrics_(metrics),
      spacing_(spacing),
      clefs_(clefs),
      clef_points_(clef_music_sizes * static_cast<float>(music_size)) {}

void BarMargin::end_bar(const NextBar& bar, const BarEnd& end) {
  end_ = end;
  after_multibar_rest_ = bar.is_multibar_rest();

  float points = 0;
  for (const music::Voice& voice : bar.block.voices) {
    // The voices share one space, so the largest request wins. Starting from 0 means that negative
    // requests have no effect.
    points = std::max(points, voice.notes_of_bar(bar.index).back().space.at_bar_end.value_or(0));
  }
  if (points <= 0) return;
  document_.line("\\hardspace{", tex::fixed(points, 1, 5), "pt}%");
  spacing_.add({.points = -points});
}

void BarMargin::write_before(const NextBar& bar) {
  const bool new_clefs = changes_any_clef(bar);
  if ((new_clefs || end_.needs_room) && !after_multibar_rest_ && !bar.starts_movement) make_room(bar);
  if (!new_clefs) return;

  // Both kinds of rest are drawn only when TeX reaches the bar line, so they can still be told of the clef.
  if (after_multibar_rest_) {
    // The new \mbrest works once: it passes on the first two arguments, puts the clef's width in
    // place of the third, which write_multibar_rest set to 0, and then restores the old macro. At
    // music size 20 that width is 0.55 * 20 = 11 points.
    document_.line("\\let\\mbrt\\mbrest\\def\\mbrest#1#2#3{%");
    document_.line("\\mbrt{#1}{#2}{", tex::fixed(clef_points_, 1, 4), "}\\global\\let\\mbrest\\mbrt}%");
  }
  change_clefs(bar);
  // Replaces the 0 that write_centred_rests gave \value, before TeX runs the rest that reads it.
  if (end_.has_centred_rest) document_.line("\\def\\value{", nearest(clef_points_), "}%");
}

/// After the last note heads. A clef needs room of its own only behind a note that is among the last to start.
float BarMargin::points_needed(const NextBar& bar) const {
  const float notehead = metrics_.notehead_points;
  // A clef before the first note of the piece has only the opening signatures behind it.
  float widest = end_.tails.empty() ? clef_noteheads * notehead : 0;
  // The widest tail decides. One of 1 notehead that meets a clef asks for 1 + 2.3 = 3.3 noteheads,
  // and so outweighs one of 2 noteheads that meets none.
  for (const BarEnd::Tail& tail : end_.tails) {
    const bool meets_clef = !tail.upper_voice && tail.fills_last_block && changes_clef(bar, tail.staff);
    widest = std::max(widest, tail.noteheads * notehead + (meets_clef ? clef_noteheads * notehead : 0));
  }
  return least_gap_noteheads * notehead + widest;
}

void BarMargin::make_room(const NextBar& bar) {
  const float notehead = metrics_.notehead_points;
  const float needed = points_needed(bar);
  const float elemskips = metrics_.law.width(end_.last_gap * end_.last_squeeze);
  // The last note head itself takes up part of the gap: at 5 points per elemskip, 3 elemskips and
  // a notehead of 6 points leave 15 - 6 = 9 points.
  const float available = metrics_.points_per_elemskip * elemskips - notehead;
  const Room& graces = end_.graces;
  if (needed <= available && graces.points <= 0) return;

  // Compares what each side lacks, not what it asks for. If the notes need 12 points and have 9,
  // they lack 3; graces that need 10 points and have 1 elemskip of 5 lack 5, so the graces set the
  // room.
  const bool graces_need_less = needed - available > graces.points - metrics_.points_per_elemskip * graces.elemskips;
  const Room room =
      graces_need_less ? Room{notehead + needed, elemskips} : Room{graces.points + notehead, graces.elemskips};
  spacing_.fill_later(document_.hard_space_line(), room);
  spacing_.add(room);
}

void BarMargin::change_clefs(const NextBar& bar) {
  for (const music::Voice& voice : bar.block.voices) {
    const std::optional<music::Clef>& clef = bar.first_note_of(voice).clef_change;
    if (voice.upper || !clef) continue;
    // At the start of a movement no clef symbol is written here, but clefs_ must still learn of
    // the change.
    if (!bar.starts_movement) {
      document_.line("\\znotes", bar.block.ensemble.separators_up_to(voice.staff), clef_symbol(*clef), "\\en");
    }
    clefs_.change(voice.staff, *clef);
  }
  document_.line("\\tovnewclefs");
}

}  // namespace tov::score
