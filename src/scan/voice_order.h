// Which voice of a block is being read: the staves follow each other from the bottom, each with one or two voices.
#pragma once

#include <vector>

#include "common/numbers.h"
#include "input/cursor.h"
#include "music/ensemble.h"

namespace tov::scan {

class VoiceOrder {
 public:
  /// Those of the setup data.
  explicit VoiceOrder(int staves);

  int staves() const { return count_of(original_staves_); }
  int staff() const { return staff_; }
  /// Of the setup data, which a movement that leaves instruments out numbers otherwise.
  int original_staff() const { return original_staves_[staff_]; }
  bool on_top_staff() const { return staff_ == staves() - 1; }
  bool in_second_voice() const { return in_second_voice_; }
  bool in_bottom_voice() const { return staff_ == 0 && !in_second_voice_; }
  /// As the user counts: the first voices have their staves' numbers, and the second voices follow them.
  int voice_number() const { return in_second_voice_ ? staves() + second_voices_ : staff_ + 1; }

  void open_second_voice(const input::Cursor& cursor);
  void next_staff();
  void start_block();
  /// With the staves of the setup data that a movement prints.
  void start_block(std::vector<int> original_staves);

 private:
  std::vector<int> original_staves_;
  int staff_ = 0;
  int second_voices_ = 0;
  bool in_second_voice_ = false;
};

}  // namespace tov::scan
