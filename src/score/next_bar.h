// The bar that is about to be written, as the bar line in front of it sees it.
#pragma once

#include "music/block.h"

namespace tov::score {

struct NextBar {
  const music::Block& block;
  int index = 0;  // in its block
  bool starts_system = false;
  bool starts_movement = false;  // never without a system

  int number() const { return block.bars[index].number; }
  bool is_multibar_rest() const { return block.is_multibar_rest(index); }

  const music::Note& first_note_of(const music::Voice& voice) const { return voice.notes_of_bar(index).front(); }
  /// The bottom voice's, which carries what happens at the bar line to all staves.
  const music::Note& first_note() const { return first_note_of(block.voices.front()); }
};

}  // namespace tov::score
