// The commands that both passes read in the same way. Each starts with the cursor on the letter named.
#pragma once

#include <vector>

#include "input/cursor.h"
#include "music/ensemble.h"
#include "music/meter.h"

namespace tov::input {

/// "M": records, saves or plays a macro, or marks the end of one.
void read_macro_command(Cursor& cursor, bool warn_when_saving);

/// "m": the meter that is counted and the one that is printed.
music::Meter read_meter(Cursor& cursor);

/// The "i" of "Ki": the list of transposing instruments.
std::vector<music::InstrumentKey> read_instrument_keys(Cursor& cursor, int instruments);

}  // namespace tov::input
