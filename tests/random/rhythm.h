// Fills one bar of one voice with durations, and beams some of them by hand. Durations are in 64ths.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "random/dice.h"

namespace tov::test::random {

/// The place of one note or rest.
struct Slot {
  enum class Kind { plain, pair_end, tuplet, tremolo, member, whole_bar, multibar };

  Kind kind = Kind::plain;
  int value = 0;  // that is typed, without its dots; for a multibar rest, the bars
  int dots = 0;
  float length = 0;
  bool rest = false;

  char pair_mark = 0;  // "." or ",", on the second note
  int places = 0;      // of a tuplet, on its first note
  std::string share;   // "D", "F" or "d"
  bool tuplet_goes_on = false;

  std::string beam_start;
  std::string beam_end;

  bool has_own_duration() const { return kind != Kind::pair_end && kind != Kind::member; }
};

using Rhythm = std::vector<Slot>;

/// One voice's share of a beam that goes from voice to voice.
struct JumpPart {
  int start = 0;
  int end = 0;
  bool takes_over = false;
  bool hands_over = false;
};

struct BarPlan {
  int length = 0;
  int most_notes = 0;
  bool heard = false;    // no note may be shorter than the gap between two in the MIDI file
  int beam_numbers = 0;  // its share of those that may be open at once; a tremolo may need two
  std::optional<JumpPart> jump;
};

Rhythm fill_bar(Dice& dice, const BarPlan& plan);

}  // namespace tov::test::random
