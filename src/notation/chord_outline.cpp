/*
 * Keeps the left edge of a chord as stretches in order of level, each holding its x and, where an
 * accidental made it, that accidental's rank. Left heads go in first. For an accidental, `fit`
 * sets its right edge against the stretches to get a shift, and `add_accidental` lays its left
 * edge over them at the shift it is given. Later accidentals meet the changed outline, so their
 * order matters.
 */
#include "notation/chord_outline.h"

#include <algorithm>
#include <limits>
#include <span>

#include "common/numbers.h"

namespace tov::notation {
namespace {

constexpr float left_head_noteheads = -1.2F;
constexpr float endless = std::numeric_limits<float>::infinity();

/// A straight piece of an accidental's edge. Its ends are in levels above the accidental's own.
struct Piece {
  float x;
  float bottom;
  float top;
};

// The pieces of an edge run from bottom to top without gaps, since `add_accidental` takes the ends
// from the first and last.
constexpr Piece flat_left[] = {{-1.0F, -1.4F, 3.15F}};
constexpr Piece flat_right[] = {{-0.05F, -1.4F, 0.96F}, {-0.75F, 0.96F, 3.15F}};
constexpr Piece sharp_left[] = {{-1.02F, -2.9F, -1.64F}, {-1.2F, -1.64F, 1.04F}, {-1.02F, 1.04F, 2.9F}};
constexpr Piece sharp_right[] = {{-0.38F, -2.9F, -1.04F}, {-0.2F, -1.04F, 1.64F}, {-0.38F, 1.64F, 2.9F}};
constexpr Piece natural_left[] = {{-0.6F, -3.0F, -1.48F}, {-1.04F, -1.48F, 3.0F}};
constexpr Piece natural_right[] = {{-0.34F, -3.0F, 1.48F}, {-0.8F, 1.48F, 3.0F}};
constexpr Piece double_flat_left[] = {{-1.65F, -1.4F, 3.15F}};
constexpr Piece double_sharp_left[] = {{-1.2F, -1.2F, 1.2F}};
constexpr Piece double_sharp_right[] = {{-0.15F, -1.2F, 1.2F}};

struct Edges {
  std::span<const Piece> left;
  std::span<const Piece> right;
};

constexpr Edges edges_of(music::Alteration alteration) {
  switch (alteration) {
    case music::Alteration::flat: return {flat_left, flat_right};
    case music::Alteration::sharp: return {sharp_left, sharp_right};
    case music::Alteration::double_flat: return {double_flat_left, flat_right};
    case music::Alteration::double_sharp: return {double_sharp_left, double_sharp_right};
    default: return {natural_left, natural_right};
  }
}

}  // namespace

// The endless levels are sentinels: a search downwards stops at the first, and `fit` before the
// last, so `index + 1` exists.
ChordOutline::ChordOutline() : stretches_{{0, -endless}, {0, endless}} {}

void ChordOutline::add_left_head(int level) {
  const auto bottom = static_cast<float>(level - 1);
  const auto top = static_cast<float>(level + 1);
  const auto above = std::ranges::find_if(stretches_, [&](const Stretch& stretch) { return stretch.level > bottom; });
  stretches_.insert(above, {{left_head_noteheads, bottom}, {0, top}});
}

ChordOutline::Fit ChordOutline::fit(music::Alteration alteration, int level) const {
  Fit fit;
  for (const Piece& piece : edges_of(alteration).right) {
    const float bottom = static_cast<float>(level) + piece.bottom;
    const float top = static_cast<float>(level) + piece.top;
    for (int index = 0; stretches_[index].level < top; ++index) {
      const Stretch& stretch = stretches_[index];
      const float shift = stretch.x - piece.x;
      // The shift starts at 0, so nothing moves right. Example: an unshifted sharp on 3 reaches x
      // -1.2 from level 1.36; a flat on 1 has its right edge at -0.05 up to 1.96, so it moves by
      // -1.2 + 0.05 = -1.15.
      if (stretches_[index + 1].level > bottom && shift < fit.shift) fit = {shift, stretch.rank};
    }
  }
  return fit;
}

void ChordOutline::add_accidental(music::Alteration alteration, int level, float shift, int rank) {
  const std::span<const Piece> edge = edges_of(alteration).left;
  const float top = static_cast<float>(level) + edge.back().top;
  const int at_top = last_stretch_below(top, count_of(stretches_) - 1);
  const int at_bottom = last_stretch_below(static_cast<float>(level) + edge.front().bottom, at_top);
  // Copied before the erasure, which may remove this stretch; its part above the accidental keeps
  // the old x and rank.
  const Stretch uncovered = {stretches_[at_top].x, top, stretches_[at_top].rank};

  // Replaces what is covered without comparing x, so the shift must already clear it. If both ends
  // fall in one stretch, nothing is erased and it is split.
  auto next = stretches_.erase(stretches_.begin() + at_bottom + 1, stretches_.begin() + at_top + 1);
  for (const Piece& piece : edge) {
    next = stretches_.insert(next, {piece.x + shift, static_cast<float>(level) + piece.bottom, rank}) + 1;
  }
  stretches_.insert(next, uncovered);
}

int ChordOutline::last_stretch_below(float level, int from) const {
  while (stretches_[from].level >= level) --from;
  return from;
}

}  // namespace tov::notation
