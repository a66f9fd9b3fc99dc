// One stack of figured bass.
#pragma once

#include "music/voice.h"
#include "tex/line.h"

namespace tov::notation {

/// `steps_back` is how far the figure's time lies before the present place, in steps of the notes group. Returns how
/// far its lowest row stands below the line's drop, in levels.
int write_figure(tex::Line& line, const music::Figure& figure, int figure_line, float steps_back);

}  // namespace tov::notation
