#include "notation/beam_fit.h"

#include <cmath>
#include <iterator>

#include "common/numbers.h"
#include "notation/site.h"

namespace tov::notation {
namespace {

// In levels.
constexpr float shortest_stem = 3.9F;
constexpr float long_stem = 8.2F;
constexpr float extra_beam_depth = 1.1F;
constexpr float farthest_from_middle = 7;  // so that every stem reaches about the middle line

constexpr float level_slope = 0.0001F;  // in levels to an elemskip
constexpr int level_pair_votes = 3;
constexpr float damping = 0.5F;  // a beam is half as steep as its notes

float extra_beams(const StemmedNote& note) { return static_cast<float>(note.beams - 1); }

/// The stems that a line gives, measured upwards from their heads.
struct Stems {
  float first = 0;
  float last = 0;
  float shortest = 100;  // in its own direction
  float sum_of_squares = 0;
  float sum_of_ends = 0;
};

class Fitting {
 public:
  Fitting(std::span<const StemmedNote> notes, music::Stem stem, float slope_scale)
      : notes_(notes),
        count_(static_cast<float>(notes.size())),
        direction_(static_cast<float>(music::direction(stem))),
        line_{.slope_scale = slope_scale} {
    for (const StemmedNote& note : notes) {
      sum_of_distances_ += note.distance;
      sum_of_levels_ += static_cast<float>(note.level);
    }
  }

  const BeamLine& line() const { return line_; }

  /// Lays the line through the centre of the notes.
  void follow(float note_slope) {
    line_.slope = drawable_slope(nearest(damping * note_slope * line_.slope_scale));
    line_.level = nearest((sum_of_levels_ - line_.rise(sum_of_distances_)) / count_);
  }

  /// Gives the stems as they are afterwards.
  Stems lengthen_short_stems(float beam_depth) {
    Stems stems = measure_stems(beam_depth);
    if (stems.shortest >= shortest_stem) return stems;
    const int old_level = line_.level;
    line_.level = nearest(static_cast<float>(old_level) + direction_ * (shortest_stem - stems.shortest));
    const auto shift = static_cast<float>(line_.level - old_level);
    stems.first += shift;
    stems.last += shift;
    stems.sum_of_squares = stems.sum_of_squares + shift * shift + 2 * shift * (stems.sum_of_ends - sum_of_levels_);
    return stems;
  }

  /// Long stems with a short one at either end suggest that the median has missed the run of the notes.
  bool is_lopsided(const Stems& stems) const {
    return std::sqrt(stems.sum_of_squares / count_) > long_stem &&
           (std::abs(stems.first) < long_stem || std::abs(stems.last) < long_stem);
  }

  float least_squares_slope() const {
    float sum_of_squares = 0;
    float sum_of_products = 0;
    for (const StemmedNote& note : notes_) {
      sum_of_squares += note.distance * note.distance;
      sum_of_products += note.distance * static_cast<float>(note.level);
    }
    const float spread = count_ * sum_of_squares - sum_of_distances_ * sum_of_distances_;
    return spread > 0 ? (count_ * sum_of_products - sum_of_distances_ * sum_of_levels_) / spread : 0;
  }

  void pull_towards_staff(bool horizontal) {
    const float length = notes_.back().distance;
    const float reach = extra_beams(notes_.front()) * extra_beam_depth + farthest_from_middle;
    const auto old_start = static_cast<float>(line_.level);
    const float old_end = line_.level_at(length);
    const bool start_too_far = is_too_far(old_start, notes_.front(), reach);
    const bool end_too_far = is_too_far(old_end, notes_.back(), reach);
    if (!start_too_far && !end_too_far) return;
    const float start = start_too_far ? within_reach(notes_.front(), reach) : old_start;
    const float end = end_too_far ? within_reach(notes_.back(), reach) : old_end;
    line_.level = nearest(start);
    if (!horizontal && length > 0) line_.slope = nearest((end - start) * line_.slope_scale / length);
  }

 private:
  Stems measure_stems(float beam_depth) const {
    const float start =
        static_cast<float>(line_.level) + direction_ * (extra_beams(notes_.front()) * beam_depth + stem_length);
    Stems stems;
    for (const StemmedNote& note : notes_) {
      const float end = static_cast<float>(line_.slope) * note.distance / line_.slope_scale + start -
                        direction_ * beam_depth * extra_beams(note);
      const float stem = end - static_cast<float>(note.level);
      if (&note == notes_.data()) stems.first = stem;
      stems.last = stem;
      stems.shortest = std::min(stems.shortest, direction_ * stem);
      stems.sum_of_squares += stem * stem;
      stems.sum_of_ends += end;
    }
    return stems;
  }

  /// Whether a beam at this level is too far from the middle line for the note's stem to reach it.
  bool is_too_far(float level, const StemmedNote& note, float reach) const {
    return (level - static_cast<float>(note.middle_line)) * direction_ + reach < 0;
  }

  float within_reach(const StemmedNote& note, float reach) const {
    return static_cast<float>(nearest(static_cast<float>(note.middle_line) - reach * direction_));
  }

  std::span<const StemmedNote> notes_;
  float count_;
  float direction_;
  float sum_of_distances_ = 0;
  float sum_of_levels_ = 0;
  BeamLine line_;
};

/// Repeated notes speak strongly for a horizontal beam.
int votes_for(float slope) { return std::abs(slope) < level_slope ? level_pair_votes : 1; }

struct Poll {
  int votes = 0;
  float sum = 0;  // of the slopes, each as often as it counts
};

/// Puts the slope after those that are not greater. A beam has few notes, so the slope passes few others.
void insert_in_order(std::vector<float>& slopes, float slope) {
  slopes.push_back(slope);
  auto place = slopes.end() - 1;
  for (; place != slopes.begin() && *std::prev(place) > slope; --place) *place = *std::prev(place);
  *place = slope;
}

/// Of notes at different places.
float slope_between(const StemmedNote& left, const StemmedNote& right) {
  return static_cast<float>(right.level - left.level) / (right.distance - left.distance);
}

/// Each pair of notes once, with the slopes in order.
Poll collect_slopes(std::span<const StemmedNote> notes, std::vector<float>& slopes) {
  slopes.clear();
  Poll poll;
  for (auto left = notes.begin(); left != notes.end(); ++left) {
    for (auto right = left + 1; right != notes.end(); ++right) {
      if (right->distance <= left->distance) continue;
      const float slope = slope_between(*left, *right);
      insert_in_order(slopes, slope);
      const int votes = votes_for(slope);
      poll.votes += votes;
      for (int vote = 0; vote < votes; ++vote) poll.sum += slope;  // vote by vote, for its rounding
    }
  }
  return poll;
}

struct MiddleSlopes {
  float lower = 0;  // at the place before
  float upper = 0;
};

/// The slope at this place among the votes, and the one at the place before, found in one walk; the slopes are in
/// order. Before the first place stands the first slope itself.
MiddleSlopes slopes_at(std::span<const float> slopes, int place) {
  auto slope = slopes.begin();
  for (; place >= votes_for(*slope); ++slope) place -= votes_for(*slope);
  return {place > 0 || slope == slopes.begin() ? *slope : *std::prev(slope), *slope};
}

}  // namespace

BeamLine least_squares_line(std::span<const StemmedNote> notes, float slope_scale) {
  Fitting fitting(notes, music::Stem::up, slope_scale);
  fitting.follow(fitting.least_squares_slope());
  return fitting.line();
}

BeamFit BeamFitter::fit(std::span<const StemmedNote> notes, music::Stem stem, Sloping sloping, float slope_scale) {
  const bool horizontal = sloping == Sloping::horizontal;
  const float median = horizontal ? 0 : median_slope(notes);
  Fitting fitting(notes, stem, slope_scale);
  fitting.follow(median);
  const Stems stems = fitting.lengthen_short_stems(extra_beam_depth);
  if (sloping == Sloping::median_or_refit && fitting.is_lopsided(stems)) {
    fitting.follow(fitting.least_squares_slope());
    fitting.lengthen_short_stems(0);
  }
  fitting.pull_towards_staff(horizontal);
  return {fitting.line(), median};
}

/// Of two middle slopes the flatter wins; if they only differ in sign, all the others decide.
float BeamFitter::median_slope(std::span<const StemmedNote> notes) {
  // Two notes have one slope.
  if (notes.size() == 2 && notes[1].distance > notes[0].distance) return slope_between(notes[0], notes[1]);
  const Poll poll = collect_slopes(notes, slopes_);
  if (poll.votes == 0) return 0;
  const auto [lower, upper] = slopes_at(slopes_, poll.votes / 2);
  if (is_odd(poll.votes)) return upper;
  if (std::abs(lower) < std::abs(upper) - tolerance) return lower;
  if (about_equal(lower, -upper)) return poll.sum < 0 ? -std::abs(upper) : std::abs(upper);
  return upper;
}

}  // namespace tov::notation
