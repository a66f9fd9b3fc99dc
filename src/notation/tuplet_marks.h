// The number of an x-tuplet, and the bracket of one that has no beam.
#pragma once

#include <string>

#include "bar/bar.h"
#include "bar/metrics.h"
#include "notation/beam_segment.h"
#include "notation/site.h"
#include "tex/speller.h"

namespace tov::notation {

/// In elemskips, from the x-tuplet's first member to its centre.
float tuplet_centre(const bar::BarVoice& voice, int first);

/// Each site is that of an x-tuplet's first member.
class TupletMarks {
 public:
  struct Number {
    int level = 0;
    float offset = 0;  // in elemskips from the first member
    bool above = false;
  };

  /// `tuplet_macros` is the option "AT", which sets the number into a gap in the bracket.
  TupletMarks(tex::Speller& speller, const bar::Metrics& metrics, bool tuplet_macros)
      : speller_(speller), metrics_(metrics), tuplet_macros_(tuplet_macros) {}

  /// The beam that the number stands against, as it is drawn.
  struct Beam {
    music::Stem stem = music::Stem::up;
    BeamLine line;
    float distance = 0;   // in elemskips, from where the line starts to the x-tuplet's first member
    bool shared = false;  // with other x-tuplets, or with the voice that opened it: the number stands by the beam
  };

  Number place_number(const Site& site, const BeamSegment& segment, const Beam& beam, float centre) const;

  void append_number(std::string& text, const Site& site, const Number& number, bool bracketed);
  /// `note_slope` is in levels to an elemskip.
  void append_bracket(std::string& text, const Site& site, const Number& number, float note_slope,
                      const bar::SpacingBlock& block);

 private:
  tex::Speller& speller_;
  const bar::Metrics& metrics_;
  bool tuplet_macros_;
};

}  // namespace tov::notation
