// The heads, flags and rests within a beam's range. An x-tuplet's members are drawn by their number of beams.
#pragma once

#include <optional>
#include <string>

#include "music/duration.h"
#include "notation/beam_macros.h"
#include "notation/site.h"
#include "tex/document.h"
#include "tex/speller.h"

namespace tov::notation {

/// As drawn: a member of an x-tuplet has its own, not those of the group.
inline int dots_on(const music::Note& note) {
  if (note.member) return note.member->dotted || note.member->looks_dotted ? 1 : 0;
  return music::dots_of(note.duration);
}

/// What the note or rest looks like on its own, in 64ths.
int drawn_duration(const Site& site);

/// After the macro that closes the beam, if it closes here.
void append_beamed_note(std::string& text, const Site& site, int beam_number, tex::Speller& speller,
                        const std::optional<ClosingMacro>& closing);

/// A note with a stem and flags of its own, on the side of its group.
void append_flagged_note(std::string& text, const Site& site, tex::Speller& speller, tex::Document& document);

}  // namespace tov::notation
