/*
 * One list holds the instrument number of each staff from the bottom up, and all answers are read
 * from it.
 */
#include "music/ensemble.h"

#include <algorithm>

namespace tov::music {

void Ensemble::add_instrument(int staves) {
  // The new number is taken before the list grows: adding 2 staves, then 1, gives 0, 0, 1.
  instrument_of_staff_.insert(instrument_of_staff_.end(), staves, instruments());
}

int Ensemble::first_staff_of(int instrument) const {
  // An instrument without staves gives staves().
  return static_cast<int>(std::ranges::find(instrument_of_staff_, instrument) - instrument_of_staff_.begin());
}

int Ensemble::staves_of(int instrument) const {
  return static_cast<int>(std::ranges::count(instrument_of_staff_, instrument));
}

char Ensemble::separator_after(int staff) const {
  return staff + 1 < staves() && instrument_of(staff + 1) == instrument_of(staff) ? '|' : '&';
}

std::string Ensemble::separators_up_to(int staff) const {
  std::string separators;
  for (int below = 0; below < staff; ++below) separators += separator_after(below);
  return separators;
}

}  // namespace tov::music
