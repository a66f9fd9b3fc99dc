// Staggers the accidentals of a chord, in the order that keeps them closest to the heads.
#pragma once

#include "common/reporter.h"
#include "music/note.h"
#include "notation/chord_shape.h"

namespace tov::notation {

/// Completes a shape whose heads are in place.
void place_accidentals(const music::Note& note, ChordShape& shape);

}  // namespace tov::notation
