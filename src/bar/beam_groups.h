// Which notes of a voice are joined by beams, by how many, and on which side.
#pragma once

#include "bar/automatic_beams.h"
#include "bar/bar.h"

namespace tov::bar {

/// Sets the voice's beams and the beam counts of their notes: the forced ones, one for each other x-tuplet, and those
/// that the meter gives to the notes that are left.
void group_beams(BarVoice& voice, const music::BarTime& time, const music::Meter& meter, AutomaticBeams& automatic,
                 Reporter& reporter);

}  // namespace tov::bar
