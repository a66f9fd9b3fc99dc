// The room that is added to a spacing block where its notes stand too close for their symbols.
#pragma once

#include <span>
#include <vector>

#include "bar/bar.h"
#include "bar/room.h"

namespace tov::bar {

/// Room in all voices, before the notes of one time.
struct ExtraSpace {
  float time = 0;
  Room room;
};

/// Spaces are asked for in order of time, and each time keeps one.
class ExtraSpaces {
 public:
  void clear() { spaces_.clear(); }

  /// The widest request of a time wins. Returns by how much the space has grown.
  [[nodiscard]] Room ask_for(float time, Room room);
  /// The user's space comes on top of what has been asked for so far.
  void add_user_space(float time, float points);

  /// Moves the spaced positions of the notes that follow the block's first, up to the end of the bar.
  void move_notes(Bar& bar, const SpacingBlock& block, float points_per_elemskip) const;

  std::span<const ExtraSpace> all() const { return spaces_; }

 private:
  bool has_space_at(float time) const;

  std::vector<ExtraSpace> spaces_;
};

}  // namespace tov::bar
