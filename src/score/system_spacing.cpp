#include "score/system_spacing.h"

#include <algorithm>
#include <cmath>

#include "layout/layout.h"

namespace tov::score {
namespace {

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
  const float factor =
      layout::points_per_elemskip(planned.points - fixed_.points, planned.elemskips - fixed_.elemskips);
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
