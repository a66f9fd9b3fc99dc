// Spells the symbols of notes, rests and chord notes, with their durations and options.
#pragma once

#include <string>
#include <vector>

#include "random/desk.h"
#include "random/melody.h"
#include "random/rhythm.h"

namespace tov::test::random {

/// For one voice in one block.
class NoteSymbols {
 public:
  explicit NoteSymbols(Desk& desk) : desk_(desk), dice_(desk.dice) {}

  /// A rest has a head with no level. `orders_accidentals` asks for a chord's in the order typed.
  std::string note(const Slot& slot, const SpelledHead& head, bool orders_accidentals);
  std::string chord_note(const SpelledHead& head);

 private:
  std::string whole_bar_rest(const Slot& slot);
  std::string member(const Slot& slot, const SpelledHead& head);
  std::string duration_digit(const Slot& slot, const SpelledHead& head);
  std::string tuplet(const Slot& slot);
  std::string tremolo(const Slot& slot);

  std::string accidental(const SpelledHead& head, bool may_add_to_automatic);
  void add_note_options(std::vector<std::string>& options);
  std::string sometimes(std::string_view pattern);

  Desk& desk_;
  Dice& dice_;
  bool stem_change_sticks_ = false;
  bool after_long_rest_ = false;  // or tuplet that starts with one, after which a bare "r" might fill its bar
  float last_whole_bar_ = 0;      // its length, if the last symbol was a rest of a whole bar
};

}  // namespace tov::test::random
