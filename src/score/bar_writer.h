// The walk through one bar: its notes groups, staff by staff and voice by voice, and what stands between them.
#pragma once

#include <optional>
#include <vector>

#include "bar/bar.h"
#include "bar/metrics.h"
#include "common/reporter.h"
#include "music/block.h"
#include "notation/figure_drops.h"
#include "notation/slur_writer.h"
#include "scan/survey.h"
#include "score/signatures.h"
#include "score/system_spacing.h"
#include "tex/document.h"

namespace tov::score {

/// The least room between two symbols, in notehead widths.
inline constexpr float least_gap_noteheads = 0.3F;

/// What the bar line and the system mean for the bar that follows.
struct BarStart {
  int header_level = 16;          // before the user's own shift
  float multibar_rest_shift = 0;  // in points
};

/// What a bar's last notes need from the bar line that follows.
struct BarEnd {
  struct Tail {
    int staff = 0;
    bool upper_voice = false;
    float noteheads = 0;            // of room for a flag, dot or shifted head
    bool fills_last_block = false;  // the note lasts as long as the last gap
  };

  std::vector<Tail> tails;  // one for each voice
  bool needs_room = false;  // some tail or some grace group does
  Room graces;              // the widest group after a last note that does not fit; else 0 points
  float last_gap = 0;
  float last_squeeze = 1;
  bool has_centred_rest = false;
};

class BarWriter {
 public:
  /// `metrics` is kept up to date by its owner.
  BarWriter(tex::Document& document, const scan::Survey& survey, const bar::Metrics& metrics, SystemSpacing& spacing,
            Clefs& clefs, notation::FigureDrops& drops, Reporter& reporter);

  /// Clef changes at the bar line, and the user's space after the bar, are left to the caller.
  BarEnd write(const music::Block& block, bar::Bar& bar, const BarStart& start);

  notation::SlurWriter& slurs();
};

}  // namespace tov::score
