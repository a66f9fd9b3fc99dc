// Finds the spacing law under which a system's shortest notes still get the room that they need.
#pragma once

#include <span>

#include "common/reporter.h"
#include "common/spacing_law.h"
#include "layout/bar_width.h"

namespace tov::layout {

/// What a system holds, and the room that it has for it.
struct Crowding {
  std::span<const BarWidth> bars;
  float natural_elemskips = 0;     // of all the bars
  float bar_line_elemskips = 0;    // the bar lines' part of that
  float key_change_elemskips = 0;  // what key changes add, or save
  float elastic_points = 0;
  float least_gap_points = 0;
};

struct SpacingFit {
  SpacingLaw law;
  float note_elemskips = 0;  // under that law
};

SpacingFit fit_spacing(const Crowding& system, Reporter& reporter);

}  // namespace tov::layout
