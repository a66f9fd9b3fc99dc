// MusiXTeX's 24 beam numbers, shared by the voices' beams and the strokes of tremolos.
#pragma once

#include <bitset>

#include "common/reporter.h"

namespace tov::notation {

class BeamNumbers {
 public:
  static constexpr int count = 24;
  /// For grace notes and tremolos. Only the last of all voices has it too.
  static constexpr int spare = 0;

  explicit BeamNumbers(Reporter& reporter) : reporter_(reporter) {}

  /// Each voice has the number that the user knows it by, but for the last of all, which has the spare one.
  static constexpr int of_voice(int voice) { return voice + 1 < count ? voice + 1 : spare; }

  int take(int wanted) {
    const int number = free_number(wanted);
    taken_[number] = true;
    return number;
  }

  /// For a beam of grace notes, which ends before any other can start.
  int borrow() const { return free_number(spare); }

  void release(int number) { taken_[number] = false; }

 private:
  /// The number asked for, or while that is in use the highest that is not.
  int free_number(int wanted) const {
    if (!taken_[wanted]) return wanted;
    for (int number = count - 1; number >= 0; --number) {
      if (!taken_[number]) return number;
    }
    reporter_.both();
    reporter_.fail("You defined the twentyfifth beam, one too many!");
  }

  Reporter& reporter_;
  std::bitset<count> taken_;
};

}  // namespace tov::notation
