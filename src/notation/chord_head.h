// The heads of chord notes, which have no stem and no width, and look like the head of their main note.
#pragma once

#include <string>

#include "music/marks.h"
#include "notation/site.h"

namespace tov::notation {

/// Without its pitch.
std::string chord_head_macro(const Site& site, music::HeadShift shift);

}  // namespace tov::notation
