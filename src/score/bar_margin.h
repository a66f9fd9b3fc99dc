// The margin between a bar's last notes and its bar line: room for what trails those notes, and any new clefs.
#pragma once

#include "bar/metrics.h"
#include "score/bar_writer.h"
#include "score/next_bar.h"
#include "score/signatures.h"
#include "score/system_spacing.h"
#include "tex/document.h"

namespace tov::score {

class BarMargin {
 public:
  BarMargin(tex::Document& document, const bar::Metrics& metrics, SystemSpacing& spacing, Clefs& clefs, int music_size);

  /// Writes the user's own space after the bar, and keeps what its last notes need.
  void end_bar(const NextBar& bar, const BarEnd& end);

  /// The rest of the margin, which depends on the bar that follows. The metrics are still those of the bar before.
  void write_before(const NextBar& bar);

 private:
  float points_needed(const NextBar& bar) const;
  void make_room(const NextBar& bar);
  void change_clefs(const NextBar& bar);

  tex::Document& document_;
  const bar::Metrics& metrics_;
  SystemSpacing& spacing_;
  Clefs& clefs_;
  float clef_points_;  // by which a rest that is centred in the bar gives way to a clef

  BarEnd end_;
  bool after_multibar_rest_ = false;
};

}  // namespace tov::score
