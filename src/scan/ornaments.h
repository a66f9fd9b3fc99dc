// Ornaments, and the other marks that begin with "o". The cursor stands on the "o".
#pragma once

#include "scan/checks.h"
#include "scan/switches.h"

namespace tov::scan {

/// Any but the segno.
void check_ornament(Cursor& cursor, Switches& switches);

void check_tuplet_ornament(Cursor& cursor, Switches& switches);

}  // namespace tov::scan
