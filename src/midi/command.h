// The "I" command: what it says, and the settings that it leaves for the whole piece.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "common/spot.h"
#include "input/cursor.h"
#include "music/ensemble.h"

namespace tov::midi {

/// One for each voice. The sixteenth belongs to the percussion.
inline constexpr int max_channels = 15;

struct InstrumentSettings {
  int program = 6;  // from 0
  int velocity = 127;
  int balance = 64;
  int transposition = 0;  // in levels
};

/// Every command changes these, in both passes. The second pass starts from what the first one left, but for the gap
/// and the transpositions, which hold from where they are set.
struct Settings {
  std::array<InstrumentSettings, music::max_voices> instruments;
  int gap_ticks = 10;  // by which every note ends early
  bool dump = false;
  bool recording_macro = false;
};

/// Something that a command does at its place in the music.
struct Action {
  enum class Kind : std::uint8_t { tempo, pause, record_macro, end_macro, play_macro };

  Kind kind = Kind::tempo;
  float value = 0;  // quarters a minute, quarters, or the macro's number
  Spot spot;
};

/// In the order typed.
using Command = std::vector<Action>;

/// With the cursor on the "I". Checks the command, applies its settings, and leaves the cursor on the closing blank.
Command read_command(input::Cursor& cursor, int instruments, Settings& settings);

}  // namespace tov::midi
