// One voice's notes and rests in time: when each key goes down and comes up.
#pragma once

#include <span>
#include <vector>

#include "common/reporter.h"
#include "midi/track.h"

namespace tov::midi {

/// What one note head sounds.
struct Tone {
  int key = 0;
  bool tied = false;  // to the same key of the note before, while that is down
};

/// A note's keys stay down until the next note is known, because that may be tied to them.
class Channel {
 public:
  Channel(int number, int velocity, Reporter& reporter) : track_(number, reporter), velocity_(velocity) {}

  /// The ticks that the next note lasts. Those of a septuplet differ, so that seven of them fill their time.
  int next_note_ticks(float length);
  /// The note must last at least as long as the gap. A tone whose key is no longer down is struck, and not tied.
  void play(std::span<Tone> tones, int ticks, int gap_ticks);
  void rest(float length) { rest_length_ += length; }

  /// Ends the last note, so that nothing can be tied to it.
  void release() {
    for (const int key : keys_down_) track_.add_event({note_off + track_.channel(), key, 0});
    keys_down_.clear();
  }
  /// Ends the last note and writes the rest that follows it, up to a gap before the next note is due.
  void catch_up(int gap_ticks);

  // After catching up.
  void start_passage(int number) { track_.start_passage(number, lag_ticks_); }
  void end_passage() { track_.end_passage(lag_ticks_); }
  void replay_passage(int number) { lag_ticks_ = track_.replay_passage(number, lag_ticks_); }

  Track& track() { return track_; }

 private:
  /// The rest since the last note, in ticks; it is then used up.
  int take_rest_ticks();
  void hold_tied_keys(std::span<Tone> tones);
  bool keep_down(int key);

  Track track_;
  int velocity_;
  std::vector<int> keys_down_;
  float rest_length_ = 0;  // since the last note, in 64ths
  int lag_ticks_ = 0;      // by which the track falls short of the music: the last note ended its gap early
  int quarter_septuplets_ = 0;
  int half_septuplets_ = 0;
};

}  // namespace tov::midi
