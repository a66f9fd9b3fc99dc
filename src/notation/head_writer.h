// What stands around the heads of a note: chord notes, arpeggios, ornaments, accidentals and moved dots.
#pragma once

#include <optional>
#include <string>

#include "bar/metrics.h"
#include "common/reporter.h"
#include "music/block.h"
#include "notation/arpeggios.h"
#include "notation/reach.h"
#include "notation/site.h"
#include "tex/line.h"
#include "tex/speller.h"

namespace tov::notation {

/// Each function writes nothing for a note that lacks the symbol.
class HeadWriter {
 public:
  /// `metrics` is kept up to date by its owner.
  HeadWriter(tex::Line& line, tex::Speller& speller, const bar::Metrics& metrics, Reach& reach, Reporter& reporter)
      : line_(line), speller_(speller), reach_(reach), reporter_(reporter), arpeggios_(line, metrics) {}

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

 private:
  void write_chord_note(const Site& site, const music::Head& head, const HeadShape& shape);
  bool lowers_dot(const Site& site, int level) const;
  /// A dot that the user moves, or one that is lowered.
  void move_dot(const Site& site, const music::Head& head, int level) {
    const bool lowered = lowers_dot(site, level);
    if (lowered || head.dot_shift) write_moved_dot(site, head, lowered);
  }
  void write_moved_dot(const Site& site, const music::Head& head, bool lowered);
  std::string accidental_of(const Site& site, const music::Accidental& accidental, int level, int shift_twentieths,
                            bool big);

  tex::Line& line_;
  tex::Speller& speller_;
  Reach& reach_;
  Reporter& reporter_;
  Arpeggios arpeggios_;
  music::Style style_;
};

}  // namespace tov::notation
