// Horizontal room, as the spacing gives it between notes and as symbols ask for it.
#pragma once

#include "bar/bar.h"
#include "common/spacing_law.h"

namespace tov::bar {

/// So many points, of which the ordinary spacing already gives so many elemskips.
struct Room {
  float points = 0;
  float elemskips = 0;
};

// These two count whole 64ths, and every gap at its unsqueezed width.

/// From the start of the note before this one, which must hold its own duration.
float elemskips_since_previous(const Bar& bar, const BarVoice& voice, int note, const SpacingLaw& law);

/// From the start of the voice's last note.
float elemskips_to_bar_line(const Bar& bar, const BarVoice& voice, const SpacingLaw& law);

}  // namespace tov::bar
