// Evens out the spacing by moving single bars from crowded systems to roomy ones.
#pragma once

#include "common/reporter.h"
#include "driver/passes.h"

namespace tov::driver {

void announce_iteration(Reporter& reporter);

/// Starts from the first pass's own plan, reports on the search, and writes the TeX file.
void optimise(Plan plan, Passes& passes, Reporter& reporter);

}  // namespace tov::driver
