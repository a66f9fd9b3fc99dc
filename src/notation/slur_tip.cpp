#include "notation/slur_tip.h"

#include <algorithm>
#include <vector>

#include "common/numbers.h"
#include "music/stem.h"

namespace tov::notation {
namespace {

using music::SlurItem;
using music::Stem;

constexpr int stem_end_levels = 4;
constexpr int beside_rest_levels = 2;
constexpr int last_inner_line = 2;  // in levels from the middle one

// Sideways moves, in tenths of a notehead width.
constexpr int past_stem_tenths = 8;
constexpr int tie_start_past_stem_tenths = 2;
constexpr int tie_end_past_stem_tenths = 3;
constexpr int shifted_head_tenths = 10;
constexpr int shifted_outer_head_tenths = 2;

/// A tip moves towards the middle of its slur: a start to the right, an end to the left.
int inwards(const SlurItem& item) { return item.starts ? 1 : -1; }

/// A stem that points up stands right of its head, in the way of a start; one that points down, in the way of an end.
bool meets_stem(const Site& site, const SlurItem& item, Stem side) {
  return side == (item.starts ? Stem::up : Stem::down) && has_stem_towards(site, side);
}

/// A staccato dot or tenuto line lies opposite the stem, and one level further out where it would fall on a line.
int levels_past_articulation(const Site& site, Stem side) {
  const music::Note& note = site.note();
  if (side == site.stem()) return 0;
  if (!note.has(music::OrnamentKind::staccato) && !note.has(music::OrnamentKind::tenuto)) return 0;
  const int outwards = (note.level - site.middle_line()) * direction(side);
  return !is_odd(outwards) && outwards <= last_inner_line ? 2 : 1;
}

/// The tip follows a head that stands on the other side of the stem, but not far if no other head is in its way.
int tenths_to_shifted_head(const Site& site, const SlurItem& item, SlurAnchor anchor) {
  if (site.chord == nullptr || item.head_shift == music::HeadShift::none) return 0;
  if (item.head_shift == music::HeadShift::left) {
    const bool outer = anchor.level == site.chord->lowest && anchor.side == Stem::down;
    return outer ? -shifted_outer_head_tenths : -shifted_head_tenths;
  }
  const bool outer = anchor.level == site.chord->highest && anchor.side == Stem::up;
  return outer ? shifted_outer_head_tenths : shifted_head_tenths;
}

/// Whether a plain tie and an unnamed slur start together, or end together, on one head of the note.
bool tie_lies_on_slur(const music::Note& note) {
  const auto tie = std::ranges::find(note.slurs, SlurItem::plain_tie, &SlurItem::id);
  const auto slur = std::ranges::find(note.slurs, SlurItem::unnamed, &SlurItem::id);
  return tie != note.slurs.end() && slur != note.slurs.end() && tie->level == slur->level &&
         tie->starts == slur->starts;
}

/// How far a tip moves away from the head, and towards the middle of the slur.
struct Nudge {
  int levels_out = 0;
  int tenths_in = 0;
};

/// The fonts have no ties, so a slur that is marked as one is tucked in between its heads.
Nudge font_nudge(const Site& site, const SlurItem& item, Stem side) {
  const bool gives_way = item.id == SlurItem::plain_tie && tie_lies_on_slur(site.note());
  return {(gives_way ? 1 : 0) - (item.marked_as_tie ? 1 : 0),
          item.marked_as_tie || meets_stem(site, item, side) ? past_stem_tenths : 0};
}

Nudge postscript_nudge(const Site& site, const SlurItem& item, Stem side) {
  const int tie_tenths = item.starts ? tie_start_past_stem_tenths : tie_end_past_stem_tenths;
  const int tenths = is_postscript_tie(item) ? tie_tenths : past_stem_tenths;
  return {item.at_stem_end ? stem_end_levels : 0, meets_stem(site, item, side) ? tenths : 0};
}

/// Whether the slur ends on a head of the pitch that it starts on: then it is drawn to be read as a tie.
bool joins_one_pitch(const Site& site, const SlurItem& start) {
  if (is_postscript_tie(start)) return true;
  const std::vector<music::Note>& notes = site.voice.voice->notes;
  for (const music::Note* note = &site.note() + 1; note < notes.data() + notes.size(); ++note) {
    const auto end =
        std::ranges::find_if(note->slurs, [&](const SlurItem& item) { return !item.starts && item.id == start.id; });
    if (end != note->slurs.end()) return end->level == start.level;
  }
  return false;
}

/// In a chord a tie curves away from the other heads: down from the lower ones and up from the upper ones. From the
/// middle head of an odd number it curves away from the stem, as from a single note.
Stem chord_tie_side(const Site& site, int level) {
  const ChordShape& chord = *site.chord;
  int below = chord.main.level < level ? 1 : 0;
  int above = chord.main.level > level ? 1 : 0;
  for (const HeadShape& head : chord.others) {
    below += head.level < level ? 1 : 0;
    above += head.level > level ? 1 : 0;
  }
  if (below != above) return below < above ? Stem::down : Stem::up;
  return opposite(site.stem());
}

}  // namespace

bool has_stem_towards(const Site& site, Stem side) {
  constexpr float shortest_stemless = music::whole - 1;  // leaves room for the rounding within an x-tuplet
  return site.stem() == side && site.note().length < shortest_stemless;
}

int level_beside_rest(const Site& site, Stem side) { return site.middle_line() + beside_rest_levels * direction(side); }

Stem slur_side(const Site& site, const SlurItem& start, bool postscript) {
  const music::StaffPosition where = site.voice.staff_position(site.index);
  if (postscript && start.at_stem_end) return site.stem();
  if (start.forced_side) return *start.forced_side;
  if (where.shared) return where.upper_voice ? Stem::up : Stem::down;
  if (site.note().is_chord()) {
    if (site.chord != nullptr && start.level && joins_one_pitch(site, start)) return chord_tie_side(site, *start.level);
    return start.level > where.middle_line ? Stem::up : Stem::down;
  }
  return opposite(site.beam ? site.beam->stem : music::stem_for_level(static_cast<float>(site.note().level), where));
}

SlurTip place_slur_tip(const Site& site, const SlurItem& item, SlurAnchor anchor, bool postscript) {
  const Stem side = postscript && item.at_stem_end ? site.stem() : anchor.side;
  const Nudge nudge = postscript ? postscript_nudge(site, item, side) : font_nudge(site, item, side);
  const int levels_out = nudge.levels_out + levels_past_articulation(site, side);
  const int tenths = nudge.tenths_in * inwards(item) + tenths_to_shifted_head(site, item, {anchor.level, side});
  const bool on_top = !item.on_chord_note || (site.chord != nullptr && anchor.level == site.chord->highest);
  return {anchor.level + item.shift.levels + levels_out * direction(side), item.shift.tenths + tenths,
          side == Stem::up && on_top};
}

}  // namespace tov::notation
