// One MIDI track as it is played: when its keys go down and come up. Times are ticks, and lengths 64ths.
#pragma once

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "support/midi_reader.h"

namespace tov::test::random {

class Keyboard {
 public:
  void rest(float length) { rest_ += length; }

  /// Those of the `keys` that are `tied` stay down, if they still are. The keys come up a gap before the note ends.
  void play(std::vector<int> keys, const std::vector<int>& tied, float length, int gap) {
    std::vector<int> held;
    for (const int key : tied) {
      if (take(down_, key) && take(keys, key)) held.push_back(key);
    }
    release();
    catch_up();
    for (const int key : keys) notes_.push_back({now_, still_down, key});
    now_ += evened_out(ticks(length));
    release_time_ = now_ - gap;
    down_ = std::move(keys);
    down_.insert(down_.end(), held.begin(), held.end());
  }

  // No key stays down over the bounds of a passage.
  void start_passage(int number) {
    release();
    catch_up();
    open_passage_ = number;
    passages_[number] = {now_, 0, notes_.size(), 0};
  }

  void end_passage() {
    release();
    catch_up();
    passages_[open_passage_].end = now_;
    passages_[open_passage_].end_note = notes_.size();
  }

  /// As if the passage were played out here.
  void replay_passage(int number) {
    release();
    catch_up();
    const Passage& passage = passages_[number];
    for (std::size_t index = passage.first_note; index < passage.end_note; ++index) {
      const MidiNote note = notes_[index];
      notes_.push_back({now_ + note.start - passage.start, note.length, note.key});
    }
    now_ += passage.end - passage.start;
  }

  std::vector<MidiNote> finish() {
    release();
    std::ranges::sort(notes_);
    return notes_;
  }

 private:
  static constexpr int still_down = -1;

  struct Passage {
    int start = 0;
    int end = 0;
    std::size_t first_note = 0;
    std::size_t end_note = 0;
  };

  static int ticks(float length) { return static_cast<int>(std::lround(length * 15)); }

  static bool take(std::vector<int>& keys, int key) {
    const auto found = std::ranges::find(keys, key);
    if (found == keys.end()) return false;
    keys.erase(found);
    return true;
  }

  /// Seven notes fill a quarter or a half note exactly.
  int evened_out(int length) {
    if (length == 34) return quarter_septuplets_++ % 7 < 5 ? 34 : 35;
    if (length == 69) return half_septuplets_++ % 7 < 4 ? 69 : 68;
    return length;
  }

  /// Of two notes on one key, the earlier ends first.
  void release() {
    for (const int key : std::exchange(down_, {})) {
      const auto note =
          std::ranges::find_if(notes_, [&](MidiNote n) { return n.key == key && n.length == still_down; });
      note->length = release_time_ - note->start;
    }
  }

  void catch_up() { now_ += ticks(std::exchange(rest_, 0)); }

  std::vector<MidiNote> notes_;
  std::vector<int> down_;
  int now_ = 0;           // when the last note ends, or the next one starts once the rests have been caught up
  int release_time_ = 0;  // of the keys that are down, unless they are tied
  float rest_ = 0;
  int quarter_septuplets_ = 0;
  int half_septuplets_ = 0;
  std::map<int, Passage> passages_;
  int open_passage_ = 0;
};

}  // namespace tov::test::random
