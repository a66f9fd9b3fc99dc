// The "I" command: what it says, and the settings that it leaves for the whole piece.
#pragma once

#include <array>
#include <vector>

#include "input/cursor.h"
#include "music/ensemble.h"

namespace tov::midi {

struct InstrumentSettings {
  int program = 6;  // from 0
  int velocity = 127;
  int balance = 64;
  int transposition = 0;  // in levels
};

/// Every command changes these, in both passes; the second pass starts from what the first one left.
struct Settings {
  std::array<InstrumentSettings, music::max_voices> instruments;
  int gap_ticks = 10;  // by which every note ends early
  bool dump = false;
  bool recording_macro = false;
};

/// What a command does at its place in the music.
struct Command {};

/// With the cursor on the "I". Checks the command, applies its settings, and leaves the cursor on the closing blank.
Command read_command(input::Cursor& cursor, int instruments, Settings& settings);

}  // namespace tov::midi
