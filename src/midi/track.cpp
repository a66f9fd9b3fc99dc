#include "midi/track.h"

#include <algorithm>
#include <utility>

namespace tov::midi {
namespace {

// A delta time is written in up to four groups of seven bits, of which all but the last are flagged.
constexpr int group_bits = 7;
constexpr int most_groups = 4;
constexpr int group_flag = 1 << group_bits;
constexpr int group_mask = group_flag - 1;
constexpr int longest_delta = (1 << most_groups * group_bits) - 1;

/// Any key would do for ending a note that does not sound.
constexpr int silent_key = 62;

}  // namespace

void fail_on_delta_time(Reporter& reporter) { reporter.fail_on_console("Problem in function isetvarlen"); }

void Track::wait(int ticks) {
  waiting_ticks_ += ticks;
  if (waiting_ticks_ > longest_delta) fail_on_delta_time(reporter_);
}

/// The event is written in the room after the track's bytes.
void Track::add_event(std::initializer_list<int> bytes) {
  make_room(most_groups + bytes.size());
  const int delta_ticks = std::exchange(waiting_ticks_, 0);
  char* const event = buffer_.data() + size_;
  std::size_t size = 0;
  int shift = 0;  // of the highest group that is not empty
  while (delta_ticks >> (shift + group_bits) > 0) shift += group_bits;
  for (; shift > 0; shift -= group_bits) {
    event[size++] = static_cast<char>(group_flag | (delta_ticks >> shift & group_mask));
  }
  event[size++] = static_cast<char>(delta_ticks & group_mask);
  for (const int byte : bytes) event[size++] = static_cast<char>(byte);
  size_ += size;
}

void Track::mark_time() {
  if (waiting_ticks_ > 0) add_event({note_off + channel_, silent_key, 0});
}

void Track::start_passage(int number, int lag_ticks) {
  open_passage_ = number;
  passages_[number] = {.start = size_, .start_lag_ticks = lag_ticks};
}

void Track::end_passage(int lag_ticks) {
  Passage& passage = passages_[open_passage_];
  passage.size = size_ - passage.start;
  passage.end_lag_ticks = lag_ticks;
}

int Track::replay_passage(int number, int lag_ticks) {
  const Passage& passage = passages_[number];
  const std::size_t size_before = size_;
  // The first event waits as long as it would have here, where the lag may differ; never less than nothing.
  int first_delta = lag_ticks - passage.start_lag_ticks;
  std::size_t first_event = passage.start;
  if (passage.size > 0) first_delta += read_delta_time(first_event);
  wait(std::max(first_delta, 0));
  if (passage.size > 0) {
    add_event({});  // the delta time alone, before the passage's own bytes
    const std::size_t size = passage.start + passage.size - first_event;
    make_room(size);
    std::copy_n(buffer_.begin() + static_cast<std::ptrdiff_t>(first_event), size,
                buffer_.begin() + static_cast<std::ptrdiff_t>(size_));
    size_ += size;
  }
  bytes_replayed_ += size_ - size_before;
  return passage.end_lag_ticks;
}

int Track::read_delta_time(std::size_t& position) const {
  int ticks = 0;
  for (int byte = group_flag; byte >= group_flag; ++position) {
    byte = static_cast<unsigned char>(buffer_[position]);
    ticks = (ticks << group_bits) | (byte & group_mask);
  }
  return ticks;
}

}  // namespace tov::midi
