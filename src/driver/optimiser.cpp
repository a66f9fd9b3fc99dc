/*
 * Searches for the most even spacing by moving one bar at a time from a crowded system to a roomy
 * one. Each round tries pairs of systems until a trial lowers the deviation, then plans the piece
 * anew with the new bar counts and judges that plan by the second pass. The search ends when no
 * move helps or the limit is reached; the best arrangement is then reported, planned once more and
 * written as TeX.
 */
#include "driver/optimiser.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numeric>
#include <utility>
#include <vector>

#include "common/numbers.h"
#include "common/text.h"
#include "driver/trials.h"

namespace tov::driver {
namespace {

constexpr int most_iterations = 200;
constexpr int counts_per_line = 20;

/// A way of dealing out the bars, and how evenly it spaces them.
struct Arrangement {
  std::vector<int> bars;       // of each system
  std::vector<float> factors;  // points per elemskip
  float mean = 0;
  float deviation = 0;  // the standard deviation over the mean
};

Arrangement judge(std::vector<int> bars, std::vector<float> factors) {
  const auto count = static_cast<float>(factors.size());
  const float sum = std::accumulate(factors.begin(), factors.end(), 0.0F);
  const float squares = std::inner_product(factors.begin(), factors.end(), factors.begin(), 0.0F);
  // For factors 4 and 6 this is the root of 2 * 52 / 100 - 1, which is 0.2: a deviation of 1 over
  // a mean of 5. Rounding can bring equal factors just below zero, where the root would be a NaN,
  // hence the `max`.
  const float deviation = std::sqrt(std::max(0.0F, count * squares / (sum * sum) - 1));
  return {std::move(bars), std::move(factors), sum / count, deviation};
}

/// From the most crowded to the roomiest. The exchanges decide the order of equal systems, and so which move is found.
std::vector<int> systems_in_order(const std::vector<float>& factors) {
  std::vector<int> order(factors.size());
  std::iota(order.begin(), order.end(), 0);
  for (int i = 0; i < count_of(order); ++i) {
    for (int j = i + 1; j < count_of(order); ++j) {
      // Equal systems can change places: factors 5, 5, 3 give the order 2, 1, 0, where a stable
      // sort would give 2, 0, 1. Another way to sort could thus lead to other moves.
      if (factors[order[i]] > factors[order[j]]) std::swap(order[i], order[j]);
    }
  }
  return order;
}

std::string real_text(float value) {
  // Nine significant digits are enough to tell any two floats apart.
  std::array<char, 32> text{};
  return {text.data(), std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::general, 9).ptr};
}

// `best_` carries the search: `judge_plan` renews its factors from a full plan, and `try_move`
// replaces it when a trial is better.
class Optimiser {
 public:
  Optimiser(Passes& passes, Reporter& reporter) : passes_(passes), reporter_(reporter), trials_(passes, reporter) {}

  /// The first plan is let go once it is judged, so that only the findings that the trials share stay.
  void run(Plan first) {
    // The bars must be in `best_` before `judge_plan`, which takes them from there.
    for (const layout::System& system : first.layout.systems) best_.bars.push_back(system.bars);
    judge_plan(std::exchange(first, {}));
    const Arrangement initial = best_;
    int iteration = 1;
    // The count rises only after a move, so a first plan that can't be bettered is reported with
    // 1.
    while (make_a_move() && ++iteration <= most_iterations) {
      announce_iteration(reporter_);
      // A move shifts bars between systems, so the factors and the forced breaks are both taken
      // afresh before the next round relies on them.
      judge_plan(passes_.first_again(best_.bars));
    }
    report(initial, iteration);
    // No plan is kept from the rounds, so the chosen one is made again from its bar counts.
    Plan plan = passes_.first_again(best_.bars);
    const score::Score score = passes_.second_with_pages_that_fit(plan);
    passes_.write_tex(plan, score);
  }

 private:
  void judge_plan(const Plan& plan) {
    passes_.log_line_count();
    ++runs_;
    best_ = judge(best_.bars, passes_.second(plan).spacing_factors);
    forced_breaks_ = plan.survey().forced_breaks;
  }

  /// Makes the first move that helps, if there is one.
  bool make_a_move() {
    const std::vector<int> order = systems_in_order(best_.factors);
    // The roomiest system comes first as the one to receive a bar, and for each the most crowded
    // is tried first as the giver.
    for (int i = count_of(order) - 1; i >= 0; --i) {
      const int roomy = order[i];
      reporter_.both(concat(" isysu= ", roomy + 1));
      // A system below the mean is passed over, but only after its number, counted from 1, has
      // been shown.
      if (best_.factors[roomy] < best_.mean) continue;
      for (const int crowded : order) {
        if (may_move(crowded, roomy) && try_move(crowded, roomy)) return true;
      }
    }
    return false;
  }

  bool may_move(int from, int to) const {
    const auto would_shift = [&](const scan::ForcedBreak& forced) {
      // The systems between the two keep their number of bars but start one bar earlier or later.
      // Between 1 and 3, in either direction, the starts of 2 and 3 shift, so a forced break at
      // either rules out the move, while one at 1 or 4 does not.
      return forced.system > std::min(from, to) && forced.system <= std::max(from, to);
    };
    // A system with a single bar gives none away, so that no system is left empty.
    return from != to && best_.bars[from] > 1 && best_.factors[from] <= best_.mean &&
           std::ranges::none_of(forced_breaks_, would_shift);
  }

  bool try_move(int from, int to) {
    std::vector<int> bars = best_.bars;
    --bars[from];
    ++bars[to];
    // Counted whether or not the trial helps.
    ++runs_;
    Arrangement trial = judge(bars, trials_.spacing_factors(bars));
    // An equal deviation is no gain; otherwise bars could go back and forth between arrangements
    // that are equally good.
    if (trial.deviation >= best_.deviation) return false;
    best_ = std::move(trial);
    // The receiving system is named first, then the giving one, both counted from 1.
    reporter_.both(
        concat(" Improved with iup,idown,devnorm: ", to + 1, ' ', from + 1, ' ', real_text(best_.deviation)));
    show_bars(best_);
    return true;
  }

  void show_bars(const Arrangement& arrangement) {
    // 45 systems fill two lines of 20 and one of 5.
    for (int first = 0; first < count_of(arrangement.bars); first += counts_per_line) {
      std::string line(5, ' ');
      const int end = std::min(first + counts_per_line, count_of(arrangement.bars));
      for (int system = first; system < end; ++system) append(line, Padded{arrangement.bars[system], 3});
      reporter_.both(line);
    }
  }

  void report(const Arrangement& initial, int iteration) {
    // From 0.2 to 0.15 is an improvement of 25 percent. An initial deviation of 0, as a single
    // system has, would be a division by zero.
    const float improvement = initial.deviation > 0 ? 100 * (1 - best_.deviation / initial.deviation) : 0;
    reporter_.both(concat(" Optimum located, numit: ", iteration, ",  ncalls: ", runs_));
    reporter_.both(
        concat(" Final error: ", real_text(best_.deviation), ", initial error: ", real_text(initial.deviation)));
    reporter_.both(" Percentage improvement: " + real_text(improvement));
    reporter_.message("Initial bars/system:");
    show_bars(initial);
    reporter_.message("Final bars/system:");
    show_bars(best_);
  }

  Passes& passes_;
  Reporter& reporter_;
  Trials trials_;
  Arrangement best_;
  std::vector<scan::ForcedBreak> forced_breaks_;  // of the plan judged last
  int runs_ = 0;                                  // of the second pass
};

}  // namespace

void announce_iteration(Reporter& reporter) { reporter.message("Starting an iteration"); }

void optimise(Plan plan, Passes& passes, Reporter& reporter) { Optimiser(passes, reporter).run(std::move(plan)); }

}  // namespace tov::driver
