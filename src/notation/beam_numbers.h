// MusiXTeX's 24 beam numbers, shared by the voices' beams and the strokes of tremolos.
#pragma once

#include <bitset>
#include <vector>

namespace tov::notation {

class BeamNumbers {
 public:
  static constexpr int count = 24;

  /// Each voice has the number that the user knows it by. Number 0 also serves grace notes and tremolos.
  static constexpr int of_voice(int voice) { return (voice + 1) % count; }

  void set_voices(int voices) { voices_ = voices; }

  /// The number asked for, unless that is still in use.
  int take(int number) {
    if (taken_[number]) return take_spare(number);
    taken_.set(number);
    return number;
  }

  /// A number that is no voice's own, if there is one.
  int take_spare(int otherwise) {
    int number = voices_ + 1;
    while (number < count && taken_[number]) ++number;
    if (number >= count) number = otherwise;
    taken_.set(number);
    return number;
  }

  /// For a beam of grace notes, which ends before any other can start.
  int borrow() const {
    if (!taken_[0]) return 0;
    int number = count - 1;
    while (number > 0 && taken_[number]) --number;
    return number;
  }

  void release(int number) { taken_.reset(number); }

  // A jump beam keeps its number while it waits for the voice that goes on with it.
  void hand_over(int number) { waiting_.push_back(number); }
  bool any_waiting() const { return !waiting_.empty(); }
  int take_over() {
    const int number = waiting_.front();
    waiting_.erase(waiting_.begin());
    return number;
  }

 private:
  int voices_ = 0;
  std::bitset<count> taken_;
  std::vector<int> waiting_;
};

}  // namespace tov::notation
