// Groups of grace notes.
#pragma once

#include "scan/checks.h"

namespace tov::scan {

/// With the cursor on the "G".
void check_grace_group(Cursor& cursor);

}  // namespace tov::scan
