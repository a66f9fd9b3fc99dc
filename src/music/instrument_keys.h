// The sharps that each transposing instrument's staves show beyond the key of the piece.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "music/ensemble.h"

namespace tov::music {

class InstrumentKeys {
 public:
  /// A list of the first block holds from the start; a later one from the next key change, where the page shows it.
  void set(std::span<const InstrumentKey> keys, bool from_start) {
    if (!from_start) {
      waiting_.assign(keys.begin(), keys.end());
      return;
    }
    for (const InstrumentKey& own : keys) own_[own.instrument] = own.key;
  }
  /// The waiting list holds from now.
  void change_key() {
    set(waiting_, true);
    waiting_.clear();
  }

  /// After the key change that is to come if `after_change`. The last entry for the instrument is the one that holds.
  int of(int instrument, bool after_change) const {
    int key = own_[instrument];
    if (!after_change) return key;
    for (const InstrumentKey& own : waiting_) {
      if (own.instrument == instrument) key = own.key;
    }
    return key;
  }

 private:
  std::array<int, max_voices> own_{};  // by instrument
  std::vector<InstrumentKey> waiting_;
};

}  // namespace tov::music
