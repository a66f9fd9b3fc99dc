// Rests that fill a bar or several. TeX centres them when it reaches the next bar line and knows the bar's width.
#pragma once

#include <optional>

#include "bar/bar.h"
#include "music/block.h"
#include "notation/reach.h"
#include "tex/line.h"

namespace tov::score {

/// Whether the voice has only a rest in this bar, which is not written in the notes group.
bool is_centred_rest(const bar::Bar& bar, const bar::BarVoice& voice);

// Both follow the bar's last notes group.
void write_multibar_rest(tex::Line& line, const music::Block& block, float shift_points);
void write_centred_rests(tex::Line& line, const music::Ensemble& ensemble, const bar::Bar& bar, notation::Reach& reach);

}  // namespace tov::score
