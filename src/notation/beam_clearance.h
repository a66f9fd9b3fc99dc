// How far ornaments, dynamics and figures must keep from a drawn beam.
#pragma once

#include "notation/beam_segment.h"
#include "notation/figure_drops.h"
#include "notation/site.h"

namespace tov::notation {

BeamClearance clear_marks(const Site& site, const BeamSegment& segment);

void clear_figures(const Site& site, const BeamSegment& segment, FigureDrops& drops);

}  // namespace tov::notation
