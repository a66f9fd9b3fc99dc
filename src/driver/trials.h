// The optimiser's trial runs. A system's spacing factor depends only on which system it is and which bars it holds, so
// a trial whose systems have all been met before need not be run.
#pragma once

#include <map>
#include <span>
#include <vector>

#include "common/reporter.h"
#include "driver/passes.h"

namespace tov::driver {

class Trials {
 public:
  Trials(Passes& passes, const Reporter& reporter) : passes_(passes), reporter_(reporter) {}

  std::vector<float> spacing_factors(std::span<const int> bars_per_system);

 private:
  /// For each system: by first bar and number of bars.
  using Factors = std::map<std::pair<int, int>, float>;

  /// Stops at the first system that is not known.
  std::vector<float> recall(std::span<const int> bars_per_system) const;
  void remember(const layout::Layout& layout, std::span<const float> factors);

  Passes& passes_;
  const Reporter& reporter_;
  std::vector<Factors> known_;
};

}  // namespace tov::driver
