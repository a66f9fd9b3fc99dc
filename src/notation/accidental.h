// MusiXTeX's names for the accidentals.
#pragma once

#include <string_view>

#include "music/pitch.h"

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

}  // namespace tov::notation
