// Counts the notes of a block into bars, voice after voice, and hands the finished bars to the survey.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "common/progress.h"
#include "input/bar_grid.h"
#include "input/cursor.h"
#include "music/block.h"
#include "scan/survey.h"

namespace tov::scan {

/// Lengths and times are in 64ths. The cursor is kept told of the bar that errors are to be reported in.
class BarCounter {
 public:
  BarCounter(input::Cursor& cursor, Survey& survey);

  bool in_first_block() const { return grid_.in_first_block(); }
  bool voice_has_notes() const { return voice_notes_ > 0; }
  int voice_notes() const { return voice_notes_; }
  bool block_has_notes() const { return length_count_ > 0 || voice_has_notes(); }
  bool at_bar_line() const { return time_in_bar_ == 0; }
  bool would_end_bar(int duration) const { return (time_in_bar_ + duration) % bar_length() == 0; }

  // The bar that the voice has reached.
  int bar_in_block() const { return voice_bars_; }
  int bar_in_piece() const { return grid_.bars_before_block() + voice_bars_; }
  int bar_length() const { return bar_length_; }
  SurveyedBar& bar() { return surveyed(bar_in_piece()); }

  void change_meter(const music::Meter& meter);

  const std::optional<music::MultibarRest>& multibar_rest() const { return multibar_rest_; }
  void rest_for(int bars) { multibar_rest_ = {voice_bars_, bars}; }

  void start_note();
  /// Adds a note, or the members of an x-tuplet, whose lengths make up the duration.
  void add(int duration, std::span<const float> lengths) {
    const int time = time_in_bar_ + duration;
    const int bar_end = bar_length();
    if (time > bar_end) refuse_crossing(duration);
    for (const float length : lengths) lengths_[length_count_++] = length;
    time_in_bar_ = time;
    if (time == bar_end) end_bar();
  }
  /// Takes back what was added last, which must not have ended a bar.
  void take_back(int duration, int notes);

  /// At a "/" after a bar line, what the voice ends with stands in its last bar.
  void reach_end() {
    if (voice_bars_ > 0 && at_bar_line()) cursor_.set_bar(grid_.number_of(voice_bars_ - 1));
  }
  void end_voice();
  void end_block();
  /// Forgets what was noted for bars that never came.
  void end_piece() { survey_.bars.resize(grid_.bars_before_block()); }

 private:
  bool in_odd_pickup() const { return bar_length() != grid_.full_length(); }
  int time_after_pickup(int bars) const;
  SurveyedBar& surveyed(int bar);

  /// For a note that would end beyond the bar.
  [[noreturn]] void refuse_crossing(int duration);
  void end_bar();
  /// Wherever the voice reaches another bar or the grid changes: tells the cursor the bar's number and keeps its
  /// length.
  void reach_bar() {
    cursor_.set_bar(grid_.number_of(voice_bars_));
    bar_length_ = grid_.length_of(voice_bars_);
  }
  void compare_with_first_voice() const;
  void show_progress(int bar, int number);
  void hand_over(int bar, SurveyedBar& result) const;

  input::Cursor& cursor_;
  Survey& survey_;
  Progress progress_;
  input::BarGrid grid_;

  // The block.
  static constexpr int max_notes_in_voice = 200;  // counting each member of an x-tuplet
  // Voice after voice. A block's notes are bounded, so their room is fixed and never grows.
  std::array<float, max_notes_in_voice * music::max_voices> lengths_;
  int length_count_ = 0;
  std::vector<int> bar_ends_;  // for each voice and each of its bars, the index after the last length
  std::optional<int> bars_;    // once the first voice has ended
  std::optional<music::MultibarRest> multibar_rest_;

  // The voice.
  int voice_notes_ = 0;
  int voice_bars_ = 0;
  int bar_length_ = 0;
  int time_in_bar_ = 0;
};

}  // namespace tov::scan
