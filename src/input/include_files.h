// Include files, whose lines are spliced into the line store where the first pass stands.
#pragma once

#include "input/cursor.h"
#include "input/line_store.h"

namespace tov::input {

/// Splices "tov.mod" from the folder TOVMODDIR, if there is one, before line `index`. Returns the number of lines.
int include_global_file(LineStore& store, int index, Reporter& reporter);

/// With the cursor on the "R" of "AR": splices the file that the rest of the line names, once in a run.
void include_named_file(LineStore& store, Cursor& cursor);

}  // namespace tov::input
