// What tells MusiXTeX about an instrument, before the piece or within it. Instruments are counted from 0.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "music/clef.h"
#include "music/ensemble.h"

namespace tov::tex {

/// "\setstaffs12"
std::string staves_setting(const music::Ensemble& ensemble, int instrument);

/// "\setclef2{60}", from the clefs of all staves.
std::string clef_setting(const music::Ensemble& ensemble, int instrument, std::span<const music::Clef> clefs);

/// Puts an 8 under the instrument's treble clef.
std::string octave_clef_setting(int instrument);

/// "\setname1{Viola}". An instrument without a name is given a blank.
std::string name_setting(int instrument, std::string_view name);
std::string no_name_setting(int instrument);

}  // namespace tov::tex
