// Which side a slur or tie takes, and where each of its two tips goes.
#pragma once

#include "music/marks.h"
#include "notation/site.h"

namespace tov::notation {

/// MusiXTeX's letter for the side of a slur.
constexpr char slur_letter(music::Stem side) { return side == music::Stem::up ? 'u' : 'd'; }

/// In PostScript a plain "t" is a true tie; in the fonts it is shaped like a slur.
constexpr bool is_postscript_tie(const music::SlurItem& item) {
  return item.marked_as_tie || item.id == music::SlurItem::plain_tie;
}

/// Whether the note has a stem, and one that points this way.
bool has_stem_towards(const Site& site, music::Stem side);

/// The level that stands in for a head when a slur starts on a rest.
int level_beside_rest(const Site& site, music::Stem side);

/// The side of the slur that this item starts.
music::Stem slur_side(const Site& site, const music::SlurItem& start, bool postscript);

/// The head that one tip of a slur belongs to, and the side of it on which the slur lies.
struct SlurAnchor {
  int level = 0;
  music::Stem side = music::Stem::up;
};

struct SlurTip {
  int level = 0;
  int shift_tenths = 0;     // of a notehead width
  bool above_note = false;  // and so in the way of its ornaments
};

SlurTip place_slur_tip(const Site& site, const music::SlurItem& item, SlurAnchor anchor, bool postscript);

}  // namespace tov::notation
