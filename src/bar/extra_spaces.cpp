/*
 * Keeps one room for each time and compares a request only with the newest, so times must not go
 * backwards.
 */
#include "bar/extra_spaces.h"

#include "common/numbers.h"

namespace tov::bar {

Room ExtraSpaces::ask_for(float time, Room room) {
  if (!has_space_at(time)) {
    spaces_.push_back({time, room});
    return room;
  }
  const Room earlier = spaces_.back().room;
  if (room.points <= earlier.points) return {};
  spaces_.back() = {time, room};
  // Only the growth is returned: 5 points and then 8 at one time give 5 and 3.
  return {room.points - earlier.points, room.elemskips - earlier.elemskips};
}

void ExtraSpaces::add_user_space(float time, float points) {
  if (!has_space_at(time)) spaces_.push_back({time, {}});
  spaces_.back().room.points += points;
}

void ExtraSpaces::move_notes(Bar& bar, const SpacingBlock& block, float points_per_elemskip) const {
  for (const auto& [time, room] : spaces_) {
    // At 6 points per elemskip, 12 points and 0.5 elemskips move the notes by 1.5. Shifts add up,
    // so a note gets those of all spaces up to its time.
    const float elemskips = room.points / points_per_elemskip - room.elemskips;
    for (const music::Slice& slice : std::span(bar.slices).subspan(block.first + 1)) {
      if (slice.start > time - tolerance) bar.voices[slice.voice].places[slice.note].spaced_position += elemskips;
    }
  }
}

bool ExtraSpaces::has_space_at(float time) const { return !spaces_.empty() && about_equal(spaces_.back().time, time); }

}  // namespace tov::bar
