// The "X" symbol: extra room before a note, and shifts of one note or a group of them.
#pragma once

#include <optional>

#include "input/cursor.h"
#include "parse/voice_builder.h"

namespace tov::parse {

class Spaces {
 public:
  Spaces(input::Cursor& cursor, VoiceBuilder& voice, float notehead_points)
      : cursor_(cursor), voice_(voice), notehead_points_(notehead_points) {}

  void read();
  /// After the last note has got its duration.
  void end_note();
  /// At "|" and "/": room that was typed just before belongs to the bar that ends.
  void end_bar();
  void end_group();

 private:
  struct Group {
    float points = 0;
    int first_note = 0;
  };

  void start_group(float points);

  input::Cursor& cursor_;
  VoiceBuilder& voice_;
  float notehead_points_;
  std::optional<Group> group_;
};

}  // namespace tov::parse
