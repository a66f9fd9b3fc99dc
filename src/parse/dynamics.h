// The "D" symbol: dynamic marks, texts and hairpins.
#pragma once

#include <optional>

#include "input/cursor.h"
#include "parse/voice_builder.h"

namespace tov::parse {

class Dynamics {
 public:
  Dynamics(input::Cursor& cursor, VoiceBuilder& voice) : cursor_(cursor), voice_(voice) {}

  void read();

 private:
  music::Dynamic::Kind toggle_hairpin(bool crescendo);

  input::Cursor& cursor_;
  VoiceBuilder& voice_;
  music::PerVoice<std::optional<bool>> open_crescendo_;  // false for a decrescendo
};

}  // namespace tov::parse
