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

  /// Each voice has the number that the user knows it by, but for the last of all, which has the spare one.
  static constexpr int of_voice(int voice) { return voice + 1 < count ? voice + 1 : spare; }

  /// The spot is that of the note that wants it.
  int take(int wanted, Spot spot) {
    const int number = free_number(wanted, spot);
    taken_[number] = true;
    return number;
  }

  /// For a beam of grace notes, which ends before any other can start.
  int borrow(Spot spot) const { return free_number(spare, spot); }

  void release(int number) { taken_[number] = false; }

 private:
  /// The number asked for, or while that is in use the highest that is not.
  int free_number(int wanted, Spot spot) const {
    if (!taken_[wanted]) return wanted;
    for (int number = count - 1; number >= 0; --number) {
      if (!taken_[number]) return number;
    }
    throw InputFault{spot, "You defined the twentyfifth beam, one too many!"};
  }

  std::bitset<count> taken_;
};

}  // namespace tov::notation
