// The commands that both passes read in the same way. Each starts with the cursor on the letter named.
#pragma once

#include <vector>

#include "input/cursor.h"
#include "music/clef.h"
#include "music/ensemble.h"
#include "music/meter.h"

namespace tov::input {

/// "M": records, saves or plays a macro, or marks the end of one.
void read_macro_command(Cursor& cursor, bool warn_when_saving);

/// "m": the meter that is counted and the one that is printed.
music::Meter read_meter(Cursor& cursor);

/// The "i" of "Ki": the list of transposing instruments.
std::vector<music::InstrumentKey> read_instrument_keys(Cursor& cursor, int instruments);

struct KeyCommand {
  int steps = 0;
  int key = 0;
  bool transposes = false;  // else it changes the key
};

/// The first sign of a "K". Leaves the cursor on the last digit.
KeyCommand read_key_command(Cursor& cursor);

/// The instruments that a movement prints, from the bottom up.
struct InstrumentSet {
  std::vector<int> players;          // their places in the setup data
  std::vector<int> original_staves;  // those of the setup data that their staves are
  std::vector<music::Clef> clefs;    // one for each staff
};

/// The "n" of a movement break.
InstrumentSet read_instrument_set(Cursor& cursor, const music::Ensemble& original);

}  // namespace tov::input
