// The layout was made from the first pass's count of the bars, so the second pass must find just the same.
#pragma once

#include <span>

#include "music/block.h"
#include "scan/survey.h"

namespace tov::parse {

/// Whether every voice has the surveyed bars and note lengths. `surveyed` starts with the block's first bar.
bool agrees_with_survey(const music::Block& block, std::span<const scan::SurveyedBar> surveyed);

}  // namespace tov::parse
