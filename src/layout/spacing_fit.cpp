/*
 * Evens out a system's spacing just so far that its shortest gap gets the points it needs. The
 * constructor gathers the shortest gap, the greatest length and the number of gaps; fit keeps the
 * natural law where that suffices, and otherwise has solve look for an exponent. Both sum a law's
 * widths over the same gaps.
 */
#include "layout/spacing_fit.h"

#include <algorithm>
#include <cmath>

#include "common/numbers.h"

namespace tov::layout {
namespace {

constexpr float highest_exponent = 0.9F;
constexpr int most_steps = 100;
constexpr float exponent_precision = 0.1F * tolerance;

class Fitter {
 public:
  explicit Fitter(const Crowding& system) : system_(system) {
    for (const BarWidth& bar : system.bars) {
      shortest_ = std::min(shortest_, bar.shortest_gap);
      for (const Gaps& gaps : bar.gaps) {
        longest_ = std::max(longest_, gaps.length);
        gap_count_ += gaps.count;
      }
    }
  }

  SpacingFit fit(Reporter& reporter) const {
    const float wanted = system_.least_gap_points;
    const float natural =
        natural_width(shortest_) * system_.elastic_points / (system_.natural_elemskips + system_.key_change_elemskips);
    if (natural >= wanted) return {{}, system_.natural_elemskips - system_.bar_line_elemskips};

    // What each gap would get if all were as wide as the longest: the points over count × width +
    // other elemskips, divided through by that width.
    const float all_alike =
        system_.elastic_points / (static_cast<float>(gap_count_) + other_elemskips() / natural_width(longest_));
    // The first guess is the need's place between natural and all alike: 5 points wanted between 4
    // and 8 give 0.25.
    const float exponent =
        wanted >= all_alike ? highest_exponent : solve((wanted - natural) / (all_alike - natural), reporter);
    const SpacingLaw law = law_for(std::min(exponent, highest_exponent));
    return {law, sum_over_gaps([&](float duration) { return law.width(duration); })};
  }

 private:
  float other_elemskips() const { return system_.bar_line_elemskips + system_.key_change_elemskips; }

  /// The longest gap keeps its natural width.
  SpacingLaw law_for(float exponent) const { return {exponent, std::pow(natural_width(longest_), exponent)}; }

  /// A squeezed gap counts as its share of the note that sounds across it.
  float sum_over_gaps(const auto& of_duration) const {
    float sum = 0;
    for (const BarWidth& bar : system_.bars) {
      for (const Gaps& gaps : bar.gaps) {
        sum += static_cast<float>(gaps.count) * gaps.squeeze * of_duration(gaps.length / gaps.squeeze);
      }
    }
    return sum;
  }

  /// The exponent at which the shortest gap gets just what it needs, by half steps of Newton's method.
  float solve(float exponent, Reporter& reporter) const {
    const float scale = system_.elastic_points / system_.least_gap_points;
    for (int step = 0; step < most_steps && exponent >= 0 && exponent <= 1; ++step) {
      const SpacingLaw law = law_for(exponent);
      const auto width = [&](float duration) { return law.width(duration); };
      const auto growth = [&](float duration) {
        // The 1/2 from differentiating the square root is left out, which doubles the slope and so
        // halves the step.
        return std::log(longest_ / duration) * std::sqrt(std::pow(longest_ / duration, exponent) * duration / 2);
      };
      // Zero when the shortest gap gets just the least points. With 300 elastic points, a least
      // gap of 5 and a width of 1, 60 elemskips have room; 70 in use give -10.
      const float excess = scale * width(shortest_) - other_elemskips() - sum_over_gaps(width);
      const float slope = growth(shortest_) * scale - sum_over_gaps(growth);
      if (std::abs(slope) < tolerance) break;
      const float change = -excess / slope;
      if (std::abs(change) < exponent_precision) return exponent;
      exponent += change;
    }
    // Reached when the slope is too flat to divide by, the exponent leaves 0 to 1, or the steps
    // run out. fit then goes on with exponent 0.
    reporter.message("Error in findeonk.  Please send source to Dr. Kel");
    return 0;
  }

  const Crowding& system_;
  float shortest_ = no_gap;
  float longest_ = 0;
  int gap_count_ = 0;
};

}  // namespace

SpacingFit fit_spacing(const Crowding& system, Reporter& reporter) { return Fitter(system).fit(reporter); }

}  // namespace tov::layout
