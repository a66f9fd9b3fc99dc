// The systems: where each begins, its measures while it is written, and what can be settled only when it ends.
#pragma once

#include <string_view>
#include <vector>

#include "bar/metrics.h"
#include "layout/layout.h"
#include "layout/pages.h"
#include "notation/figure_drops.h"
#include "notation/reach.h"
#include "scan/survey.h"
#include "score/system_spacing.h"
#include "tex/document.h"

namespace tov::score {

class Systems {
 public:
  Systems(tex::Document& document, const scan::Survey& survey, const layout::Layout& layout);

  int begun() const { return begun_; }
  bool any_begun() const { return begun_ > 0; }
  /// Bars are counted from the start of the piece.
  bool next_begins_at(int bar) const;

  /// Closes the system before, if there is one.
  void begin_next(int staves);
  /// Returns the spacing factors of all systems.
  std::vector<float> close_last();

  // These always belong to the current system.
  bar::Metrics& metrics() { return metrics_; }
  SystemSpacing& spacing() { return spacing_; }
  notation::FigureDrops& figure_drops() { return figure_drops_; }
  notation::Reach& reach() { return reach_; }

  /// Of each closed system.
  const std::vector<layout::SystemReach>& reaches() const { return reaches_; }
  const std::vector<int>& staves() const { return staves_; }

 private:
  const layout::System& current() const { return layout_.systems[begun_ - 1]; }
  float indentation() const { return begun_ == 1 ? survey_.setup.indentation : current().indentation; }
  void take_measures();
  layout::SystemReach reach_beyond_staves() const;
  void close(float indentation, std::string_view after_drops);

  tex::Document& document_;
  const scan::Survey& survey_;
  const layout::Layout& layout_;
  int begun_ = 0;
  std::vector<float> factors_;

  bar::Metrics metrics_;
  SystemSpacing spacing_;
  notation::FigureDrops figure_drops_;
  notation::Reach reach_;
  std::vector<layout::SystemReach> reaches_;
  std::vector<int> staves_;
};

}  // namespace tov::score
