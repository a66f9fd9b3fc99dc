// What concerns all staves at the start of a spacing block: a segno, new clefs, a repeat and a new key.
#pragma once

#include "bar/bar.h"
#include "bar/metrics.h"
#include "common/reporter.h"
#include "music/block.h"
#include "score/signatures.h"
#include "score/system_spacing.h"
#include "tex/document.h"

namespace tov::score {

/// Writes whole lines, which go before the block's notes group. At a bar line it writes only the segno.
class MidBarWriter {
 public:
  /// `metrics` is kept up to date by its owner.
  MidBarWriter(tex::Document& document, const bar::Metrics& metrics, SystemSpacing& spacing, Clefs& clefs);

  void write(const music::Block& input, const bar::Bar& bar, const bar::SpacingBlock& block);

 private:
  void write_segno(int level, const music::Ensemble& ensemble);
  void change_clefs(const bar::Bar& bar, const bar::SpacingBlock& block);
  /// Before the first note after it.
  void write_bar_line(const music::Note& first);
  void change_key(int key, const music::Style& style);

  tex::Document& document_;
  const bar::Metrics& metrics_;
  SystemSpacing& spacing_;
  Clefs& clefs_;
};

}  // namespace tov::score
