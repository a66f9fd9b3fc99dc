// Types what stands around the notes of one voice in one block: slurs, ornaments, dynamics, figures, words and spaces.
#pragma once

#include <vector>

#include "random/desk.h"
#include "random/manuscript.h"
#include "random/rhythm.h"

namespace tov::test::random {

class Marks {
 public:
  Marks(Desk& desk, VoiceMemory& memory) : desk_(desk), dice_(desk.dice), memory_(memory) {}

  void before_note();
  /// These two are for each head, and for a rest, whose level is 0.
  void before_head(Note& note, int level);
  void after_head(Note& note, int level);
  void after_note(const Slot& slot);
  void end_bar();
  void end_voice();

  /// A slur to the grace notes after this note, if there is a number to spare. It may last beyond the next note's.
  bool reserve_grace_slur();

 private:
  void slur_tip(Note& note, int level, bool before_head);
  char slur_label();
  std::string slur_options(char symbol, char label);
  bool has_room_for_slur() const;

  void ornament();
  void dynamic();
  void figure();
  void words();
  void space();

  Desk& desk_;
  Dice& dice_;
  VoiceMemory& memory_;
  int notes_under_grace_slur_ = 0;
  bool repeats_ornament_ = false;
  bool shifts_notes_ = false;
};

}  // namespace tov::test::random
