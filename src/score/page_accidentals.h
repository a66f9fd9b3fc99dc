// Prints the accidentals that a reader needs to take each head for the key that it sounds.
#pragma once

#include "midi/tone_reader.h"
#include "music/block.h"
#include "music/instrument_keys.h"
#include "scan/survey.h"

namespace tov::score {

/// On paper an accidental holds for its line or space in every voice of the staff, a grace note's too, up to the next
/// bar line; in the sound each voice keeps its own. Where the two part, the head is given the sign of what it plays,
/// as an engraver prints it. Two voices that meet on one level in different keys get a head each, side by side, and
/// each its own sign.
class PageAccidentals {
 public:
  explicit PageAccidentals(const scan::Survey& survey);

  /// After the block has been played, before it is laid out.
  void complete(music::Block& block);

 private:
  const music::Ensemble& ensemble_;
  int key_;  // at the start of the next block
  music::InstrumentKeys instrument_keys_;
  music::PerVoice<midi::ToneReader> readers_;
};

}  // namespace tov::score
