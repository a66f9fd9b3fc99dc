// Beams and the notes in them, x-tuplets with their numbers and brackets, and two-note tremolos.
#pragma once

#include "bar/bar.h"
#include "bar/metrics.h"
#include "common/reporter.h"
#include "notation/figure_drops.h"
#include "notation/note_writer.h"
#include "notation/site.h"
#include "tex/line.h"
#include "tex/speller.h"

namespace tov::notation {

class BeamWriter {
 public:
  /// `metrics` is kept up to date by its owner.
  BeamWriter(tex::Line& line, tex::Speller& speller, NoteWriter& notes, FigureDrops& drops, const bar::Metrics& metrics,
             bool tuplet_macros, Reporter& reporter);

  /// The bar stays in place until its last note has been written.
  void start_bar(const bar::Bar& bar);

  /// Called for every note, before its other symbols. Writes the opening of a beam that starts or resumes here, and
  /// sets `site.beam` while one is open.
  void open(Site& site, const bar::SpacingBlock& block);

  /// For a note or rest within the range of a `bar::Beam`: adds it as one piece, unless `open` has dealt with it.
  void write_note(const Site& site);
};

}  // namespace tov::notation
