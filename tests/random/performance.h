// Works out from a manuscript, and with none of the program's code, which notes its MIDI file must play.
#pragma once

#include <vector>

#include "random/manuscript.h"
#include "support/midi_reader.h"

namespace tov::test::random {

/// The notes of each track, sorted. The tracks run from the top staff down, a second voice before the first.
std::vector<std::vector<MidiNote>> perform(const Manuscript& manuscript);

}  // namespace tov::test::random
