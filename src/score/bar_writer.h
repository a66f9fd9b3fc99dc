// The walk through one bar: its notes groups, staff by staff and voice by voice, and what stands between them.
#pragma once

#include <span>
#include <vector>

#include "bar/bar.h"
#include "bar/metrics.h"
#include "common/reporter.h"
#include "music/block.h"
#include "notation/figure_drops.h"
#include "notation/slur_writer.h"
#include "scan/survey.h"
#include "score/clearances.h"
#include "score/figure_queue.h"
#include "score/last_notes.h"
#include "score/mid_bar.h"
#include "score/signatures.h"
#include "score/symbol_writer.h"
#include "score/system_spacing.h"
#include "tex/document.h"
#include "tex/line.h"

namespace tov::score {

/// What the bar line and the system mean for the bar that follows.
struct BarStart {
  bool starts_system = false;
  int header_level = 16;          // before the user's own shift
  float multibar_rest_shift = 0;  // in points
};

class BarWriter {
 public:
  /// `metrics` is kept up to date by its owner.
  BarWriter(tex::Document& document, const input::LineStore& store, const scan::Survey& survey,
            const bar::Metrics& metrics, SystemSpacing& spacing, Clefs& clefs, notation::FigureDrops& drops,
            notation::Reach& reach, Reporter& reporter);

  /// Clef changes at the bar line, and the user's space after the bar, are left to the caller. What the bar's end
  /// needs holds until the next bar is written.
  const BarEnd& write(const music::Block& block, bar::Bar& bar, const BarStart& start);

  notation::SlurWriter& slurs() { return symbols_.slurs(); }
  notation::BeamWriter& beams() { return symbols_.beams(); }

 private:
  /// A voice's note in the notes group that is being written.
  struct GroupNote {
    int note = 0;
    float start = 0;
    int step = 0;  // of the group's, counted from 0, at which it stands
  };

  void start_bar(const music::Block& block, const bar::Bar& bar, const BarStart& start);
  void write_group(const music::Block& block, const bar::Bar& bar, const bar::SpacingBlock& group,
                   const BarStart& start);
  void write_texts(const music::Block& block, const BarStart& start);
  void sort_by_voice(const bar::Bar& bar, const bar::SpacingBlock& group);
  void write_voice(const bar::Bar& bar, const bar::SpacingBlock& group, int index);
  float skip(int steps, float now, float gap, FigureQueue& figures);
  void write_spaces(std::span<const bar::ExtraSpace>& waiting, float time);
  void write_graces_at_bar_line(const music::Ensemble& ensemble, const bar::Bar& bar);
  void end_bar(const bar::Bar& bar);

  const bar::Metrics& metrics_;
  SystemSpacing& spacing_;
  tex::Line line_;
  MidBarWriter mid_bar_;
  Clearances clearances_;
  notation::Reach& reach_;
  SymbolWriter symbols_;
  std::vector<FigureQueue> figures_;                 // for each voice of the block
  std::vector<std::vector<GroupNote>> group_notes_;  // for each voice
  BarEnd end_;                                       // of the last bar written
};

}  // namespace tov::score
