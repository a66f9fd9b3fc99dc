// The options of a note that have numbers of their own, and chord notes. The cursor stands on the first character.
#pragma once

#include "scan/checks.h"
#include "scan/switches.h"

namespace tov::scan {

/// With the cursor on the last dot.
void check_dot_shift(Cursor& cursor);

/// "<" or ">".
void check_sideways_accidental_shift(Cursor& cursor);

/// At a sign. Returns false, and takes nothing, if the sign starts no shift.
bool check_accidental_shift(Cursor& cursor);

/// At the sign.
void check_rest_height(Cursor& cursor);

/// "L" or "S".
void check_stem_length(Cursor& cursor, Switches& switches);

/// "z".
void check_chord_note(Cursor& cursor);

}  // namespace tov::scan
