// The square brackets of a forced beam. The cursor stands on the bracket.
#pragma once

#include "scan/checks.h"
#include "scan/switches.h"

namespace tov::scan {

void check_beam_start(Cursor& cursor, Switches& switches);
void check_beam_end(Cursor& cursor, Switches& switches);

}  // namespace tov::scan
