// Where two voices share a staff, moves each rest near its own voice's notes and clear of the other's.
#pragma once

#include <span>

#include "bar/bar.h"

namespace tov::bar {

void place_keyboard_rests(std::span<BarVoice> voices);

}  // namespace tov::bar
