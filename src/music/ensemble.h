// The instruments that are printed, and their staves. Both are counted from the bottom.
#pragma once

#include <string>
#include <vector>

namespace tov::music {

inline constexpr int max_voices = 24;

/// A transposing instrument's own key, and how many steps from the typed pitch it is written.
struct InstrumentKey {
  int instrument = 0;
  int steps = 0;
  int key = 0;
};

class Ensemble {
 public:
  void add_instrument(int staves);

  int instruments() const { return instrument_of_staff_.empty() ? 0 : instrument_of_staff_.back() + 1; }
  int staves() const { return static_cast<int>(instrument_of_staff_.size()); }
  int instrument_of(int staff) const { return instrument_of_staff_[staff]; }
  int first_staff_of(int instrument) const;
  int staves_of(int instrument) const;

  /// What takes TeX on from this staff to the next: "|" within an instrument, else "&".
  char separator_after(int staff) const;
  /// What takes TeX from the bottom staff to this one.
  std::string separators_up_to(int staff) const;

 private:
  std::vector<int> instrument_of_staff_;
};

}  // namespace tov::music
