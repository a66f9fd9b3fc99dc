#include "midi/track.h"

#include <algorithm>
#include <utility>

namespace tov::midi {
namespace {

/// Any key would do for ending a note that does not sound.
constexpr int silent_key = 62;

/// Room that is never touched costs nothing; moving a growing track does.
constexpr std::size_t first_capacity = 1 << 18;  // bytes, for the events of some 30,000 notes

}  // namespace

void fail_on_delta_time(Reporter& reporter) { reporter.fail_on_console("Problem in function isetvarlen"); }

void Track::wait(int ticks) {
  waiting_ticks_ += ticks;
  if (waiting_ticks_ > longest_delta) fail_on_delta_time(reporter_);
}

/// The room is written before it is read, so it needs no clearing.
void Track::grow(std::size_t least_capacity) {
  const std::size_t capacity =
      std::max({2 * static_cast<std::size_t>(room_end_ - buffer_.get()), least_capacity, first_capacity});
  std::unique_ptr<char[]> buffer = std::make_unique_for_overwrite<char[]>(capacity);
  end_ = std::copy(buffer_.get(), end_, buffer.get());
  room_end_ = buffer.get() + capacity;
  buffer_ = std::move(buffer);
}

void Track::mark_time() {
  if (waiting_ticks_ > 0) add_event({note_off + channel_, silent_key, 0});
}

void Track::start_passage(int number, int lag_ticks) {
  open_passage_ = number;
  passages_[number] = {.start = size(), .start_lag_ticks = lag_ticks};
}

void Track::end_passage(int lag_ticks) {
  Passage& passage = passages_[open_passage_];
  passage.size = size() - passage.start;
  passage.end_lag_ticks = lag_ticks;
}

int Track::replay_passage(int number, int lag_ticks) {
  const Passage& passage = passages_[number];
  const std::size_t size_before = size();
  // The first event waits as long as it would have here, where the lag may differ; never less than nothing.
  int first_delta = lag_ticks - passage.start_lag_ticks;
  std::size_t first_event = passage.start;
  if (passage.size > 0) first_delta += read_delta_time(first_event);
  wait(std::max(first_delta, 0));
  if (passage.size > 0) {
    add_event({});  // the delta time alone, before the passage's own bytes
    const std::size_t copied = passage.start + passage.size - first_event;
    make_room(copied);
    end_ = std::copy_n(buffer_.get() + first_event, copied, end_);
  }
  bytes_replayed_ += size() - size_before;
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
