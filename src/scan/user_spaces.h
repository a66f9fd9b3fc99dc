// "X": a space that the user puts in, or a shift of one note or a group of notes.
#pragma once

#include "scan/checks.h"
#include "scan/switches.h"

namespace tov::scan {

/// With the cursor on the "X". Returns the room that the symbol adds to its bar, in points.
float check_user_space(Cursor& cursor, Switches& switches, float notehead_points);

}  // namespace tov::scan
