#include "midi/channel.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tov::midi {
namespace {

// The ticks of seven notes in the time of a quarter and of a half note.
constexpr std::array quarter_septuplet = {34, 34, 34, 34, 34, 35, 35};
constexpr std::array half_septuplet = {69, 69, 69, 69, 68, 68, 68};

}  // namespace

int Channel::next_note_ticks(float length) {
  const int ticks = ticks_of(length);
  if (ticks == quarter_septuplet.front()) return quarter_septuplet[quarter_septuplets_++ % quarter_septuplet.size()];
  if (ticks == half_septuplet.front()) return half_septuplet[half_septuplets_++ % half_septuplet.size()];
  return ticks;
}

void Channel::play(std::span<Tone> tones, int ticks, int gap_ticks) {
  hold_tied_keys(tones);
  release();

  // A note starts on its time, whatever gap the one before kept.
  track_.wait(lag_ticks_ + take_rest_ticks());
  for (const Tone& tone : tones) {
    if (!tone.tied) track_.add_event({note_on + track_.channel(), tone.key, velocity_});
    keys_down_.push_back(tone.key);
  }

  track_.wait(ticks - gap_ticks);
  lag_ticks_ = gap_ticks;
}

void Channel::catch_up(int gap_ticks) {
  release();
  // What is due sooner than a gap ahead, as a short rest before the first note is, stays as lag.
  const int due_ticks = lag_ticks_ + take_rest_ticks();
  const int ticks = std::max(due_ticks - gap_ticks, 0);
  track_.wait(ticks);
  lag_ticks_ = due_ticks - ticks;
  track_.mark_time();
}

/// Most notes follow another at once.
int Channel::take_rest_ticks() {
  if (rest_length_ == 0) return 0;
  return ticks_of(std::exchange(rest_length_, 0.0F));
}

/// Spares the keys of tied tones the release. A tone whose key is no longer down is struck after all. Most notes are
/// one tone that is not tied.
void Channel::hold_tied_keys(std::span<Tone> tones) {
  if (tones.size() == 1 && !tones.front().tied) return;
  for (Tone& tone : tones) {
    if (tone.tied) tone.tied = keep_down(tone.key);
  }
}

/// Spares the key the next release, if it is down.
bool Channel::keep_down(int key) {
  const auto down = std::ranges::find(keys_down_, key);
  if (down == keys_down_.end()) return false;
  keys_down_.erase(down);
  return true;
}

}  // namespace tov::midi
