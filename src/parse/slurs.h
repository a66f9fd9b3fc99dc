// Slur and tie symbols. Whether one starts or ends its slur follows from the slurs that are open.
#pragma once

#include <string>
#include <vector>

#include "input/cursor.h"
#include "parse/voice_builder.h"

namespace tov::parse {

class Slurs {
 public:
  Slurs(input::Cursor& cursor, VoiceBuilder& voice, bool postscript)
      : cursor_(cursor), voice_(voice), postscript_(postscript) {}

  void read(bool in_tuplet);

  /// Steps the curvature that PostScript slurs start with up or down by one.
  void step_default_curvature(int step);

  void give_level(int level) {
    if (!waiting_.empty()) give_waiting_items(level);
  }
  /// The items typed just before a chord note belong to it.
  void give_to_chord_note(int level);
  /// Undoes the items typed for a next note that never comes.
  void end_voice();

 private:
  struct Place {
    int note = 0;
    int item = 0;
  };

  char read_id(char symbol);
  void read_options(music::SlurItem& item, bool in_tuplet);
  void read_shift_or_height(music::SlurItem& item, int numbers_before);
  void read_adjustment(music::SlurItem& item);
  music::SlurShift read_break_shift();
  bool toggle(char id);
  void hang_on_last_head(music::SlurItem item);
  void hang_on_next_note(const music::SlurItem& item);
  void give_waiting_items(int level);

  input::Cursor& cursor_;
  VoiceBuilder& voice_;
  bool postscript_;
  int default_curvature_ = 0;
  music::PerVoice<std::string> open_ids_;
  std::vector<Place> waiting_;  // items typed before their note, until it has a level
};

}  // namespace tov::parse
