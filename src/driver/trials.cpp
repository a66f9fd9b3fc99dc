/*
 * Gives the spacing factor of each system for a trial division of the bars, from memory if all its
 * systems are known, else by running both passes. Only runs that print nothing to the console are
 * remembered.
 */
#include "driver/trials.h"

#include "common/numbers.h"

namespace tov::driver {

std::vector<float> Trials::spacing_factors(std::span<const int> bars_per_system) {
  std::vector<float> factors = recall(bars_per_system);
  // A partial recall is not used: one unknown system means a full run, which replaces all the
  // factors.
  if (factors.size() == bars_per_system.size()) return factors;

  const int lines_before = reporter_.console_lines();
  const Plan plan = passes_.first_again(bars_per_system);
  factors = passes_.second(plan).spacing_factors;
  // A run that has something to tell the user tells it every time.
  if (reporter_.console_lines() == lines_before) remember(plan.layout, factors);
  return factors;
}

std::vector<float> Trials::recall(std::span<const int> bars_per_system) const {
  std::vector<float> factors;
  int first_bar = 0;
  for (int system = 0; system < count_of(known_); ++system) {
    // The first bar is the sum of the systems before it: bars 4, 5, 3 look up {0, 4}, {4, 5} and
    // {9, 3}.
    const auto factor = known_[system].find({first_bar, bars_per_system[system]});
    if (factor == known_[system].end()) break;
    factors.push_back(factor->second);
    first_bar += bars_per_system[system];
  }
  return factors;
}

void Trials::remember(const layout::Layout& layout, std::span<const float> factors) {
  known_.resize(factors.size());
  for (int system = 0; system < count_of(known_); ++system) {
    // The key must be built as recall() builds it, or no trial would be found again.
    known_[system][{layout.systems[system].first_bar, layout.systems[system].bars}] = factors[system];
  }
}

}  // namespace tov::driver
