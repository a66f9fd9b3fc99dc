/*
 * Counts the notes of a block into bars and keeps all their lengths in one flat array, voice after
 * voice, with bar_ends_ marking where each bar of each voice stops. add fills the array and closes
 * a bar when its time is full, end_voice compares the voice with the first one, and end_block
 * regroups the lengths by bar for the survey. end_block relies on the number of bars that
 * end_voice has set, so at least one voice must have ended before it.
 */
#include "scan/bar_counter.h"

#include <array>

#include "common/text.h"

namespace tov::scan {
namespace {

constexpr int max_bars_in_block = 15;
constexpr int max_notes_in_bar = 600;

}  // namespace

BarCounter::BarCounter(input::Cursor& cursor, Survey& survey)
    : cursor_(cursor), survey_(survey), progress_(cursor.reporter()), grid_(survey.setup) {
  // Sets the first bar length, by which would_end_bar divides.
  reach_bar();
}

void BarCounter::change_meter(const music::Meter& meter) {
  grid_.change_meter(meter);
  // Where a meter may be typed, only the first block's stands before the first note.
  if (in_first_block()) {
    survey_.setup.pickup_beats = 0;
    survey_.meter_before_music = meter;
  } else {
    bar().changes_meter = true;
  }
  // The kept bar length belongs to the old meter until this call.
  reach_bar();
}

void BarCounter::start_note() {
  if (++voice_notes_ > max_notes_in_voice) cursor_.fail(">200 notes in line of music. Use smaller blocks!");
}

void BarCounter::refuse_crossing(int duration) {
  // With a pickup of 16, a first note of 32 would end on a multiple of the pickup length, so the
  // pickup itself is blamed. A note of 24 would not, and gets the plain message.
  if (!in_odd_pickup() || !would_end_bar(duration)) cursor_.fail("This note spans a bar line!", -1);
  end_bar();
  cursor_.fail("Pickup bar length disagrees with mtrnum0!");
}

void BarCounter::take_back(int duration, int notes) {
  // The lengths stay in the array, but the lower count lets the next notes overwrite them.
  time_in_bar_ -= duration;
  length_count_ -= notes;
}

void BarCounter::end_bar() {
  time_in_bar_ = 0;
  ++voice_bars_;
  // Needs the new count of bars, to tell the cursor the next bar and keep its length.
  reach_bar();
  if (voice_bars_ > max_bars_in_block) cursor_.fail("Cannot have more than 15 bars in an input block!");
  bar_ends_.push_back(length_count_);
}

void BarCounter::end_voice() {
  if (!at_bar_line()) {
    cursor_.report("Block duration not divisible by lenbar!");
    const int time = time_after_pickup(voice_bars_) + time_in_bar_;
    cursor_.reporter().fail_on_console(concat("lenbar, timesofar are ", bar_length(), ' ', time));
  }
  // The first voice finds bars_ empty and sets it. Later voices get past this line only if their
  // number of bars is the same.
  if (bars_) compare_with_first_voice();
  bars_ = voice_bars_;
  voice_notes_ = 0;
  voice_bars_ = 0;
  reach_bar();
}

/// The time of the block's first bars, as the messages give it.
int BarCounter::time_after_pickup(int bars) const {
  // A pickup is left out of the count. Four bars with a pickup and a full length of 64 give 3 * 64
  // = 192.
  const bool has_pickup = bars > 0 && grid_.length_of(0) != grid_.full_length();
  return (has_pickup ? bars - 1 : bars) * grid_.full_length();
}

void BarCounter::compare_with_first_voice() const {
  if (voice_bars_ == *bars_) return;
  cursor_.reporter().console();
  cursor_.reporter().remark(concat("# of bars in voice 1, current voice: ", time_after_pickup(*bars_) / bar_length(),
                                   ' ', time_after_pickup(voice_bars_) / bar_length()));
  cursor_.fail("Block duration not equal to voice 1!");
}

void BarCounter::end_block() {
  // Taken before the grid closes the block, as the survey's index for these bars counts from the
  // block's start.
  const int first = grid_.bars_before_block();
  const std::vector<music::BarTime> times = grid_.end_block(*bars_, multibar_rest_);
  for (int bar = 0; bar < *bars_; ++bar) {
    if (!survey_.optimise) show_progress(bar, times[bar].number);
    SurveyedBar& result = surveyed(first + bar);
    result.length = times[bar].length;
    hand_over(bar, result);
  }
  reach_bar();
  length_count_ = 0;
  bar_ends_.clear();
  bars_.reset();
  multibar_rest_.reset();
}

void BarCounter::show_progress(int bar, int number) {
  if (multibar_rest_ && multibar_rest_->bar == bar) return progress_.multibar_rest(number, multibar_rest_->count);
  progress_.bar(number);
}

/// Gathers one bar's notes from all the voices, and puts them in order of time.
void BarCounter::hand_over(int bar, SurveyedBar& result) const {
  std::array<std::span<const float>, music::max_voices> voices;
  int count = 0;
  int notes = 0;
  // The voices have equally many bars, so one bar's ends lie *bars_ apart. With 3 bars and 2
  // voices, bar 1 has entries 1 and 4. Each starts where the entry before it ends, even across
  // voices.
  for (int i = bar; i < count_of(bar_ends_); i += *bars_) {
    const int start = i == 0 ? 0 : bar_ends_[i - 1];
    voices[count++] = std::span(lengths_).subspan(start, bar_ends_[i] - start);
    notes += bar_ends_[i] - start;
  }
  if (notes > max_notes_in_bar) cursor_.fail("Cannot have more than 600 notes per bar, stopping");
  result.notes = music::order_in_time(std::span(voices).first(count));
}

SurveyedBar& BarCounter::surveyed(int bar) {
  // A symbol may mark a bar before its notes are complete, so bars are made on demand. Growing can
  // move them, so a reference does not outlast the next growth.
  if (bar >= count_of(survey_.bars)) survey_.bars.resize(bar + 1);
  return survey_.bars[bar];
}

}  // namespace tov::scan
