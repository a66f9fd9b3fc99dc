// What stands around the heads of a note: chord notes, arpeggios, ornaments, accidentals and moved dots.
#pragma once

#include <optional>

#include "bar/metrics.h"
#include "common/reporter.h"
#include "music/block.h"
#include "notation/site.h"
#include "tex/line.h"
#include "tex/speller.h"

namespace tov::notation {

/// Each function writes nothing for a note that lacks the symbol.
class HeadWriter {
 public:
  /// `metrics` is kept up to date by its owner.
  HeadWriter(tex::Line& line, tex::Speller& speller, const bar::Metrics& metrics, Reporter& reporter);

  void start_bar(const music::Style& style);

  /// The main note's end of an arpeggio.
  void write_arpeggio(const Site& site);
  /// Each with its own moved dot, ornaments, arpeggio and accidental.
  void write_chord_notes(const Site& site);
  void write_breath(const Site& site);
  /// The main note's. `slur_level` is that of a slur above it.
  void write_ornaments(const Site& site, std::optional<int> slur_level);
  void write_accidental(const Site& site, bool big);
  void write_dot_shift(const Site& site);
};

}  // namespace tov::notation
