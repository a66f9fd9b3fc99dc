// Ornaments, articulations, fermatas and editorial signs: the macro of each, and the level at which it goes.
#pragma once

#include <optional>
#include <string>

#include "music/note.h"
#include "notation/reach.h"
#include "notation/site.h"
#include "tex/speller.h"

namespace tov::notation {

/// A main note, a chord note or a rest, as its ornaments see it.
struct OrnamentedHead {
  const music::Head& head;
  int level = 0;
  int duration = 0;
  std::optional<int> slur_level = std::nullopt;                   // of a slur above it
  std::optional<music::OrnamentKind> drawn_apart = std::nullopt;  // by the writer of the head
};

/// Appends all the ornaments of the head, and notes how far they stand out. The ")" of a dotted main note is left out,
/// since it is written with the dot.
void append_ornaments(std::string& text, const Site& site, const OrnamentedHead& bearer, tex::Speller& speller,
                      Reach& reach);

}  // namespace tov::notation
