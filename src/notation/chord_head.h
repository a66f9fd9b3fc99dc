// The heads of chord notes, which have no stem and no width, and look like the head of their main note.
#pragma once

#include <string>

#include "music/marks.h"
#include "notation/site.h"

namespace tov::notation {

struct HeadLook {
  int duration = 0;  // that decides the form of the head
  int dots = 0;
};

HeadLook head_look(const Site& site);

/// Without its pitch.
std::string chord_head_macro(HeadLook look, music::HeadShift shift);

}  // namespace tov::notation
