// Slurs and ties: "s", "t", and the round and curly brackets.
#pragma once

#include "scan/checks.h"

namespace tov::scan {

/// With the cursor on the symbol's first character.
void check_slur(Cursor& cursor, bool postscript, Setting setting);

}  // namespace tov::scan
