// What the user puts at a bar line: repeats and other bar symbols, and voltas.
#pragma once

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
  music::Volta& volta_at(int bar);

  input::Cursor& cursor_;
  VoiceBuilder& voice_;
  music::Block& block_;
  char last_letter_ = ' ';
  int notes_before_letter_ = -1;
};

}  // namespace tov::parse
