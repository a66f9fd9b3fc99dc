// Counts the notes of a block into bars, voice after voice, and hands the finished bars to the survey.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "common/progress.h"
#include "input/cursor.h"
#include "music/block.h"
#include "scan/survey.h"

namespace tov::scan {

/// Lengths and times are in 64ths. The cursor is kept told of the bar that errors are to be reported in.
class BarCounter {
 public:
  BarCounter(input::Cursor& cursor, Survey& survey);

  bool in_first_block() const { return bars_before_ == 0; }
  bool voice_has_notes() const { return voice_notes_ > 0; }
  bool block_has_notes() const { return !lengths_.empty() || voice_has_notes(); }
  bool at_bar_line() const { return time_in_bar_ == 0; }
  bool would_end_bar(int duration) const { return (time_in_bar_ + duration) % bar_length() == 0; }

  // The bar that the voice has reached.
  int bar_in_block() const { return voice_bars_; }
  int bar_in_piece() const { return bars_before_ + voice_bars_; }
  int bar_length() const { return length_of(bar_in_piece()); }
  SurveyedBar& bar() { return surveyed(bar_in_piece()); }

  /// Only at the start of a block. It cancels a pickup.
  void change_meter(int bar_length);

  const std::optional<music::MultibarRest>& multibar_rest() const { return multibar_rest_; }
  void rest_for(int bars) { multibar_rest_ = {voice_bars_, bars}; }

  void start_note();
  /// Adds a note, or the members of an x-tuplet, whose lengths make up the duration.
  void add(int duration, std::span<const float> lengths);
  /// Takes back what was added last, which must not have ended a bar.
  void take_back(int duration, int notes);

  void end_voice();
  void end_block();
  /// Forgets what was noted for bars that never came.
  void end_piece() { survey_.bars.resize(bars_before_); }

 private:
  int length_of(int bar) const { return bar == 0 && pickup_length_ > 0 ? pickup_length_ : full_length_; }
  bool in_odd_pickup() const { return bar_length() != full_length_; }
  int time_after_pickup(int bars) const;
  SurveyedBar& surveyed(int bar);

  void end_bar();
  void show_bar_number() { cursor_.set_bar(first_number_ + voice_bars_); }
  void compare_with_first_voice() const;
  void show_progress(int bar);
  void hand_over(int bar);

  input::Cursor& cursor_;
  Survey& survey_;
  Progress progress_;
  int full_length_;
  int pickup_length_;
  int bars_before_ = 0;
  int first_number_;  // of the block's first bar, as the user sees it

  // The block.
  std::vector<float> lengths_;  // voice after voice
  std::vector<int> bar_ends_;   // for each voice and each of its bars, the index after the last length
  std::optional<int> bars_;     // once the first voice has ended
  std::optional<music::MultibarRest> multibar_rest_;

  // The voice.
  int voice_notes_ = 0;
  int voice_bars_ = 0;
  int time_in_bar_ = 0;
};

}  // namespace tov::scan
