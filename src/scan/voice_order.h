// Which voice of a block is being read: the staves follow each other from the bottom, each with one or two voices.
#pragma once

#include "input/cursor.h"
#include "music/ensemble.h"

namespace tov::scan {

class VoiceOrder {
 public:
  explicit VoiceOrder(int staves) : staves_(staves) {}

  int staves() const { return staves_; }
  int staff() const { return staff_; }
  bool on_top_staff() const { return staff_ == staves_ - 1; }
  bool in_second_voice() const { return in_second_voice_; }
  bool in_bottom_voice() const { return staff_ == 0 && !in_second_voice_; }
  /// As the user counts: the first voices have their staves' numbers, and the second voices follow them.
  int voice_number() const { return in_second_voice_ ? staves_ + second_voices_ : staff_ + 1; }

  void open_second_voice(const input::Cursor& cursor);
  void next_staff();
  void start_block(int staves) { *this = VoiceOrder(staves); }

 private:
  int staves_;
  int staff_ = 0;
  int second_voices_ = 0;
  bool in_second_voice_ = false;
};

}  // namespace tov::scan
