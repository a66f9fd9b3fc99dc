#include "midi/track.h"

namespace tov::midi {
namespace {

// A delta time is written in up to four groups of seven bits, of which all but the last are flagged.
constexpr int group_bits = 7;
constexpr int group_flag = 1 << group_bits;
constexpr int longest_delta = (1 << 4 * group_bits) - 1;

/// Any key would do for ending a note that does not sound.
constexpr int silent_key = 62;

}  // namespace

void fail_on_delta_time(Reporter& reporter) { reporter.fail_on_console("Problem in function isetvarlen"); }

void Track::wait(int ticks) {
  waiting_ticks_ += ticks;
  if (waiting_ticks_ > longest_delta) fail_on_delta_time(reporter_);
}

void Track::add_event(std::initializer_list<int> bytes) {
  add_delta_time();
  for (const int byte : bytes) bytes_ += static_cast<char>(byte);
}

void Track::mark_time() {
  if (waiting_ticks_ > 0) add_event({note_off + channel_, silent_key, 0});
}

void Track::start_passage(int number) {
  open_passage_ = number;
  passages_[number] = {bytes_.size(), 0};
}

void Track::end_passage() {
  Passage& passage = passages_[open_passage_];
  passage.size = bytes_.size() - passage.start;
}

void Track::replay_passage(int number) {
  const Passage& passage = passages_[number];
  bytes_.append(bytes_, passage.start, passage.size);
  bytes_replayed_ += passage.size;
}

void Track::add_delta_time() {
  for (int shift = 3 * group_bits; shift > 0; shift -= group_bits) {
    const int groups = waiting_ticks_ >> shift;
    if (groups > 0) bytes_ += static_cast<char>(group_flag + groups % group_flag);
  }
  bytes_ += static_cast<char>(waiting_ticks_ % group_flag);
  waiting_ticks_ = 0;
}

}  // namespace tov::midi
