// The measures of the system that is being written.
#pragma once

#include "common/spacing_law.h"

namespace tov::bar {

struct Metrics {
  SpacingLaw law;
  float points_per_elemskip = 1;  // the layout's estimate
  float notehead_points = 6;
  float bar_line_elemskips = 1;
  float slope_scale = 1;        // a beam of slope s rises s / slope_scale levels in an elemskip
  float first_indentation = 0;  // of the first system of the piece; 0 on all others
  float staff_distance = 0;     // as given to \interstaff
};

}  // namespace tov::bar
