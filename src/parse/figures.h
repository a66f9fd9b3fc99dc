// Figured bass, which the bottom voice and one other voice of a piece may carry.
#pragma once

#include <optional>

#include "input/cursor.h"
#include "parse/voice_builder.h"

namespace tov::parse {

class Figures {
 public:
  Figures(input::Cursor& cursor, VoiceBuilder& voice) : cursor_(cursor), voice_(voice) {}

  /// With the cursor on the figure's first character.
  void read();
  std::optional<int> line_of(int voice_number) const;

 private:
  void claim_line();
  int read_delay();
  void read_moves(music::Figure& figure);

  input::Cursor& cursor_;
  VoiceBuilder& voice_;
  std::optional<int> second_voice_number_;
};

}  // namespace tov::parse
