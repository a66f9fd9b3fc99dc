// The commands that fill and size the pages. Each starts with the cursor on its letter.
#pragma once

#include "scan/checks.h"
#include "scan/survey.h"

namespace tov::scan {

/// "S": other numbers of systems and pages, and another music size, than the setup data has.
void scan_system_count(Cursor& cursor, bool first_block, input::Setup& setup);

/// "h", "l" or "w": a page dimension, or a line of text above or below the system.
void scan_dimension_or_text(Cursor& cursor, bool first_block, Survey& survey);

/// "T".
void scan_title_line(Cursor& cursor, TitleLines& lines);

}  // namespace tov::scan
