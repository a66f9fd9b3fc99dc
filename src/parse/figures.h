// Figured bass, which the bottom voice and one other voice of a piece may carry.
#pragma once

#include <optional>

#include "input/cursor.h"
#include "music/voice.h"
#include "parse/voice_builder.h"

namespace tov::parse {

class Figures {
 public:
  /// Unless they are `printed`, figures are read and dropped.
  Figures(input::Cursor& cursor, VoiceBuilder& voice, bool printed)
      : cursor_(cursor), voice_(voice), printed_(printed) {}

  /// With the cursor on the figure's first character.
  void read();
  void end_voice() { voice_.voice().figure_line = line_of(voice_.voice()); }

 private:
  std::optional<int> line_of(const music::Voice& voice) const;
  void claim_line();
  int read_delay();
  void read_moves(music::Figure& figure);

  input::Cursor& cursor_;
  VoiceBuilder& voice_;
  bool printed_;
  std::optional<music::StaffVoice> second_voice_;
};

}  // namespace tov::parse
