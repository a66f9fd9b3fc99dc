#include "score/system_spacing.h"

#include <algorithm>
#include <cmath>

#include "common/numbers.h"

namespace tov::score {
namespace {

/// In points per elemskip. Spaces are divided by the factor, so it keeps this far from 0.
constexpr float least_factor = 0.1F;

/// Negative for a system that is too full for its width.
float spacing_factor(float points, float elemskips) {
  const float factor = about_equal(elemskips, 0) ? 0 : points / elemskips;
  return std::abs(factor) < least_factor ? least_factor : factor;
}

/// What the ordinary spacing leaves wanting, in elemskips. Only a space that is meant to be negative can be.
float missing_elemskips(Room room, float factor) {
  const float missing = room.points / factor - std::abs(room.elemskips);
  return room.elemskips > 0 && missing <= 0 ? 0 : missing;
}

}  // namespace

void SystemSpacing::add(Room room) {
  fixed_.points += room.points;
  fixed_.elemskips += room.elemskips;
}

float SystemSpacing::close(Room planned, tex::Document& document) {
  const float factor = spacing_factor(planned.points - fixed_.points, planned.elemskips - fixed_.elemskips);
  for (const auto& [slot, room] : spaces_) document.fill(slot, missing_elemskips(room, factor));
  for (const auto& [slot, room] : hard_spaces_) {
    document.fill(slot, std::max(0.0F, room.points - room.elemskips * factor));
  }
  fixed_ = {};
  spaces_.clear();
  hard_spaces_.clear();
  return factor;
}

}  // namespace tov::score
