// How far ornaments, dynamics and figures must keep from a drawn beam.
#pragma once

#include "notation/beam_segment.h"
#include "notation/figure_drops.h"
#include "notation/site.h"

namespace tov::notation {

/// For a note under the beam, whose clearance is still empty.
void clear_marks(const Site& site, const BeamSegment& segment, BeamClearance& clearance);

/// Lowers the figures below the note, or below its beam if that is underneath.
void clear_figures(const Site& site, const BeamSegment& segment, FigureDrops& drops);

}  // namespace tov::notation
