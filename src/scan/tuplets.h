// An x-tuplet, which is read whole: its options, its later members, and the symbols between them.
#pragma once

#include <vector>

#include "music/duration.h"
#include "scan/attachments.h"
#include "scan/bar_counter.h"
#include "scan/checks.h"

namespace tov::scan {

/// With the cursor on the "x" of the first member. Returns the shares of the members, which fill the group exactly;
/// none for a group of one note, which is a plain note.
std::vector<music::TupletShare> check_tuplet(Cursor& cursor, bool first_doubled, BarCounter& bars,
                                             Attachments& attachments);

}  // namespace tov::scan
