// The symbols that hold text: dynamics, lyrics and literal TeX. The cursor stands on the first character.
#pragma once

#include <optional>

#include "scan/checks.h"

namespace tov::scan {

void check_dynamic(Cursor& cursor);
void check_lyrics(Cursor& cursor);
void check_literal_tex(Cursor& cursor);

/// With the cursor on an opening quote: the column of the next quote in the line that no backslash escapes.
std::optional<int> find_closing_quote(const Cursor& cursor);

}  // namespace tov::scan
