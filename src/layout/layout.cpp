/*
 * Turns the measured bars into a layout: it fixes the breaks, fills the pages, shares the bars out
 * among the systems and works out the spacing of each system. The caller measures the bars first
 * and passes the widths to plan(). SystemPlanner carries the first bar, the key, the remaining key
 * changes and the minimum gap from one system to the next, so the systems must be handled once
 * each and in order. Results are rounded to a few digits as they are stored, while the
 * calculations between them keep full precision.
 */
#include "layout/layout.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

#include "common/numbers.h"
#include "layout/bar_width.h"
#include "layout/breaks.h"
#include "layout/pages.h"
#include "layout/spacing_fit.h"

namespace tov::layout {
namespace {

// In units of the music size.
constexpr float clef_width = 0.8F;
constexpr float key_accidental_width = 0.28F;
constexpr float meter_width = 0.72F;

constexpr float system_start_points = 2;
constexpr float final_bar_points = 4.5F;
constexpr float usual_minimum_gap_noteheads = 0.3F;

// Significant digits.
constexpr int factor_digits = 6;
constexpr int usual_digits = 4;

float to_decimals(float value, std::chars_format format, int decimals) {
  // Enough for any float in fixed form with five decimals: the largest has 39 digits before the
  // point.
  std::array<char, 64> text{};
  const char* end = std::to_chars(text.data(), text.data() + text.size(), value, format, decimals).ptr;
  std::from_chars(text.data(), end, value);
  return value;
}

/// The places after the point that leave `digits` significant digits, where they can be counted exactly.
std::optional<int> significant_decimals(float magnitude, int digits) {
  const auto least = static_cast<double>(power_of_ten(digits - 1));
  // Written as a negation so that NaN is turned away along with values too large for the digits.
  if (!(magnitude < least * 10)) return std::nullopt;
  for (int decimals = 0; decimals <= most_exact_decimals; ++decimals) {
    // For 4 digits the product must reach 1000: 3.14159 needs 3 decimals, as 314.159 is too small
    // and 3141.59 is not. Zero never gets there and so returns nothing.
    if (static_cast<double>(magnitude) * static_cast<double>(power_of_ten(decimals)) >= least) return decimals;
  }
  return std::nullopt;
}

/// As the value reads back from its text with `digits` significant digits.
float to_digits(float value, int digits = usual_digits) {
  const float magnitude = std::abs(value);
  const std::optional<int> decimals = significant_decimals(magnitude, digits);
  const std::optional<std::uint64_t> units = decimals ? exact_units(magnitude, *decimals) : std::nullopt;
  // The slower way through text takes the values that cannot be counted exactly. Scientific form
  // has one digit before the point, hence digits - 1.
  if (!units) return to_decimals(value, std::chars_format::scientific, digits - 1);
  // A float is the nearest to a decimal of so few digits even after the quotient is rounded to a double.
  const auto rounded = static_cast<float>(static_cast<double>(*units) / static_cast<double>(power_of_ten(*decimals)));
  return std::copysign(rounded, value);
}

float to_five_decimals(float value) { return to_decimals(value, std::chars_format::fixed, 5); }

/// What does not stretch with the notes.
struct FixedWidth {
  float size_units = 0;
  float key_change_elemskips = 0;
};

/// Goes through the piece system by system.
class SystemPlanner {
 public:
  SystemPlanner(const scan::Survey& survey, std::span<const BarWidth> widths, Reporter& reporter)
      : survey_(survey), reporter_(reporter), size_(static_cast<float>(survey.setup.music_size)), widths_(widths) {
    // Entry n is the width of the first n bars, starting from 0. Bars of 10, 12 and 9 give 0, 10,
    // 22, 31, and any stretch of bars is then one subtraction.
    width_before_.reserve(widths.size() + 1);
    for (const BarWidth& width : widths) width_before_.push_back(width_before_.back() + width.elemskips);
  }

  std::vector<System> plan(std::span<const scan::ForcedBreak> breaks, std::span<const int> bars_per_system) {
    std::vector<System> systems;
    for (int i = 1; i < count_of(breaks); ++i) {
      const scan::ForcedBreak& from = breaks[i - 1];
      const scan::ForcedBreak& to = breaks[i];
      for (int system = from.system; system < to.system; ++system) {
        // Only the first system after a break is indented for its movement. The first system of
        // the piece takes the indentation of the setup data for its spacing instead.
        const float movement_indentation = system == from.system ? from.movement_indentation.value_or(0) : 0;
        const float indentation = system == 0 ? survey_.setup.indentation : movement_indentation;
        // Given counts are indexed by system through the whole piece and replace the choice made
        // here.
        const int bars =
            bars_per_system.empty() ? choose_bars(to.bar, to.system - system, indentation) : bars_per_system[system];
        systems.push_back(space_system(first_ + bars, indentation));
        systems.back().indentation = to_digits(movement_indentation);
        // Only now, since choosing and spacing both measure from first_.
        first_ += bars;
      }
    }
    return systems;
  }

 private:
  /// As many bars as come nearest to an equal share of those before `end`, leaving one for every later system.
  int choose_bars(int end, int systems, float indentation) const {
    if (systems == 1) return end - first_;
    // An indented system counts as less than a full line. 90 elemskips over 3 systems, the first
    // indented by 0.25, give it 90 / 2.75 * 0.75, about 24.5, not 30.
    const float share = width_up_to(end) / (static_cast<float>(systems) - indentation) * (1 - indentation);
    int bars = 1;
    float miss = std::abs(widths_[first_].elemskips - share);
    // With 5 bars left for 3 systems, this one can take 3 at most, which leaves one for each of
    // the others.
    for (; first_ + bars <= end - systems; ++bars) {
      const float next_miss = std::abs(width_up_to(first_ + bars + 1) - share);
      // Stops at the first bar that brings no gain; a tie keeps the shorter system.
      if (next_miss >= miss) break;
      miss = next_miss;
    }
    return bars;
  }

  // Call this once for each system: fixed_width uses up key changes and least_gap_points updates
  // the minimum gap, so a second call would start from altered state.
  System space_system(int end, float indentation) {
    const auto bars = static_cast<float>(end - first_);
    const FixedWidth fixed = fixed_width(end);
    const Crowding crowding = {
        .bars = widths_.subspan(first_, end - first_),
        .natural_elemskips = width_up_to(end),
        .bar_line_elemskips = bars * survey_.bar_line_elemskips,
        .key_change_elemskips = fixed.key_change_elemskips,
        .elastic_points =
            (1 - indentation) * survey_.page_size.width - size_ * fixed.size_units - bars * bar_line_points,
        .least_gap_points = least_gap_points(end),
    };
    const auto [law, note_elemskips] = fit_spacing(crowding, reporter_);
    const float elemskips = crowding.bar_line_elemskips + note_elemskips + fixed.key_change_elemskips;
    return {.first_bar = first_,
            .bars = end - first_,
            .points_per_elemskip = to_digits(points_per_elemskip(crowding.elastic_points, elemskips), factor_digits),
            .elastic_elemskips = to_digits(note_elemskips),
            .fixed_width = to_digits(fixed.size_units),
            .law = {to_digits(law.exponent), to_digits(law.scale)}};
  }

  FixedWidth fixed_width(int end) {
    // Uses the key in force at the start of the system, so it must come before the changes are
    // applied. Three flats at size 20 give 3 * 0.28 + 0.8 + 2 / 20 = 1.74.
    FixedWidth fixed = {static_cast<float>(std::abs(key_)) * key_accidental_width + clef_width +
                        system_start_points / size_};
    // A change that falls exactly at the end still belongs to this system. Those used are dropped
    // from the front, which relies on their being in order of bars.
    for (; !key_changes_.empty() && key_changes_.front().bars_begun <= end; key_changes_ = key_changes_.subspan(1)) {
      add_key_change(key_changes_.front(), end, fixed);
    }
    if (end == count_of(widths_)) fixed.size_units += final_bar_points / size_;
    if (first_ == 0) fixed.size_units += meter_width;
    for (int bar = first_; bar < end; ++bar) {
      if (survey_.bars[bar].changes_meter) fixed.size_units += meter_width;
      fixed.size_units += survey_.bars[bar].user_space_points / size_;
    }
    return fixed;
  }

  void add_key_change(const scan::KeyChange& change, int end, FixedWidth& fixed) {
    // Room for whichever is largest: the old signature, the new one or the step between them.
    // Going from 2 sharps to 3 flats counts 5, and from 3 sharps to none counts 3.
    const int accidentals = std::max({std::abs(key_), std::abs(change.key), std::abs(change.key - key_)});
    fixed.size_units += static_cast<float>(accidentals) * key_accidental_width;
    fixed.key_change_elemskips += survey_.bar_line_elemskips / 2;
    if (change.bars_begun < end && !change.inside_bar) fixed.key_change_elemskips -= 1;
    // The next change, and the signature of the next system, start from this key.
    key_ = change.key;
  }

  /// From one head to the next.
  float least_gap_points(int end) {
    for (int bar = first_; bar < end; ++bar) {
      // A bar without a value of its own keeps the one before, even across systems. The last value
      // in force sets the gap for the whole system.
      minimum_gap_noteheads_ = survey_.bars[bar].minimum_gap_noteheads.value_or(minimum_gap_noteheads_);
    }
    // The 1 is the head itself: a minimum gap of 0.3 noteheads means 1.3 from head to head.
    return (minimum_gap_noteheads_ + 1) * scan::notehead_per_size * size_;
  }

  /// From the first bar of the system.
  float width_up_to(int end) const { return width_before_[end] - width_before_[first_]; }

  // Must stay ahead of key_ and key_changes_, whose initialisers read it.
  const scan::Survey& survey_;
  Reporter& reporter_;
  float size_;
  std::span<const BarWidth> widths_;
  std::vector<float> width_before_ = {0};

  int first_ = 0;
  int key_ = survey_.printed_opening_key();
  std::span<const scan::KeyChange> key_changes_ = survey_.key_changes;  // those still to come
  float minimum_gap_noteheads_ = usual_minimum_gap_noteheads;
};

}  // namespace

float points_per_elemskip(float points, float elemskips) {
  constexpr float least = 0.1F;
  // With hardly any elemskips the division is skipped, and the 0 then becomes the least factor. A
  // factor of 0.05 is raised to 0.1 in the same way.
  const float factor = about_equal(elemskips, 0) ? 0 : points / elemskips;
  return std::abs(factor) < least ? least : factor;
}

// Does not depend on breaks, so one result can serve several calls of plan().
std::vector<BarWidth> measure_bars(const scan::Survey& survey) {
  std::vector<BarWidth> widths;
  widths.reserve(survey.bars.size());
  for (const scan::SurveyedBar& bar : survey.bars) widths.push_back(measure(bar, survey.bar_line_elemskips));
  return widths;
}

Layout plan(const scan::Survey& survey, std::span<const BarWidth> widths, const input::LineStore& store,
            Reporter& reporter, std::span<const int> bars_per_system) {
  // Comes first because the planner relies on the checks made here: each stretch has a bar for
  // every system.
  const std::vector<scan::ForcedBreak> breaks = all_breaks(survey, store, reporter);
  return {.bar_line_elemskips = to_five_decimals(survey.bar_line_elemskips),
          .notehead_points = to_five_decimals(survey.notehead_points()),
          .pages = plan_pages(survey, breaks),
          .systems = SystemPlanner(survey, widths, reporter).plan(breaks, bars_per_system)};
}

}  // namespace tov::layout
