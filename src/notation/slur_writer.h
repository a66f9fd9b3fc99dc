// Slurs and ties, from MusiXTeX's fonts or in PostScript.
#pragma once

#include <optional>

#include "common/reporter.h"
#include "music/block.h"
#include "notation/site.h"
#include "notation/slur_numbers.h"
#include "tex/line.h"
#include "tex/speller.h"

namespace tov::notation {

class SlurWriter {
 public:
  SlurWriter(tex::Line& line, tex::Speller& speller, SlurNumbers& numbers, bool postscript, Reporter& reporter);

  /// Starts and ends the slurs of a note and its chord notes. Returns the level of one that lies above the note.
  std::optional<int> write(const Site& site, bool top_voice);

  // Around a system break, as lines of their own: the ends of all open PostScript slurs, and their new starts.
  void end_open_slurs(const music::Ensemble& ensemble);
  void resume_open_slurs(const music::Ensemble& ensemble);

  /// The level of the top voice's highest slur that runs on into a system starting at this bar of the block. It is
  /// forgotten afterwards.
  std::optional<int> take_top_slur_level(const music::Block& block, int bar);
};

}  // namespace tov::notation
