// The symbols that hold text: dynamics, lyrics and literal TeX. The cursor stands on the first character.
#pragma once

#include "scan/checks.h"

namespace tov::scan {

void check_dynamic(Cursor& cursor);
void check_lyrics(Cursor& cursor);
void check_literal_tex(Cursor& cursor);

}  // namespace tov::scan
