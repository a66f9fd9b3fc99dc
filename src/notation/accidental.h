// The sharps, flats and naturals in front of a note head.
#pragma once

#include <string>
#include <string_view>

#include "music/pitch.h"
#include "tex/speller.h"

namespace tov::notation {

/// The macro of the plain form, without its backslash; the other forms put letters before it.
constexpr std::string_view accidental_name(music::Alteration alteration) {
  switch (alteration) {
    case music::Alteration::flat: return "fl";
    case music::Alteration::sharp: return "sh";
    case music::Alteration::natural: return "na";
    case music::Alteration::double_flat: return "dfl";
    case music::Alteration::double_sharp: return "dsh";
    default: return "";
  }
}

/// The pitch is that of the accidental itself, which need not be that of its note.
std::string accidental_text(const music::Accidental& accidental, tex::Pitch pitch, int shift_twentieths, bool big);

}  // namespace tov::notation
