// The forced breaks, which cut a piece into stretches that are laid out one by one.
#pragma once

#include <vector>

#include "common/reporter.h"
#include "input/line_store.h"
#include "scan/survey.h"

namespace tov::layout {

/// The user's breaks, after one at the start of the piece and before one at its end. Both of these have a page, and so
/// the last one holds the numbers of bars, systems and pages. Refuses breaks that cannot be met, and more systems than
/// TeX can take.
std::vector<scan::ForcedBreak> all_breaks(const scan::Survey& survey, const input::LineStore& store,
                                          Reporter& reporter);

}  // namespace tov::layout
