// What the user puts at a bar line: repeats and other bar symbols, and voltas.
#pragma once

#include <optional>

#include "input/cursor.h"
#include "music/block.h"
#include "parse/voice_builder.h"

namespace tov::parse {

class BarLines {
 public:
  BarLines(input::Cursor& cursor, VoiceBuilder& voice, music::Block& block)
      : cursor_(cursor), voice_(voice), block_(block) {}

  void read_symbols();
  void read_volta();
  /// A symbol after the last note is for the line that closes the block.
  void end_voice();

 private:
  struct Letter {
    char letter = ' ';
    Spot spot;
    int notes_before = 0;
  };

  music::Volta& volta_at(int bar);

  input::Cursor& cursor_;
  VoiceBuilder& voice_;
  music::Block& block_;
  std::optional<Letter> last_letter_;  // of the voice's "R" symbols
};

}  // namespace tov::parse
