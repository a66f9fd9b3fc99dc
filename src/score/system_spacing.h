// What the writing of a system adds to its width, and the spaces that can be worked out only when it is complete.
#pragma once

#include <utility>
#include <vector>

#include "bar/room.h"
#include "tex/document.h"

namespace tov::score {

using bar::Room;

class SystemSpacing {
 public:
  /// Makes part of the system's width fixed. Either amount may be negative.
  void add(Room room);

  // Slots to be filled when the system is complete. They add nothing by themselves.
  void fill_later(tex::SpaceSlot slot, Room room) { spaces_.emplace_back(slot, room); }
  void fill_later(tex::HardSpaceSlot slot, Room room) { hard_spaces_.emplace_back(slot, room); }

  /// Fills the slots of a complete system and starts afresh. `planned` is what the layout left for its notes and bar
  /// lines: so many points for so many elemskips. Returns the points that an elemskip really gets.
  float close(Room planned, tex::Document& document);

 private:
  Room fixed_;
  std::vector<std::pair<tex::SpaceSlot, Room>> spaces_;
  std::vector<std::pair<tex::HardSpaceSlot, Room>> hard_spaces_;
};

/// The fixed widths of the symbols at a bar line, in notehead widths.
namespace bar_line_noteheads {
inline constexpr float repeat = 1.32F;
inline constexpr float two_repeats = 2;
inline constexpr float double_bar = 0.47F;
inline constexpr float final_bar = 0.83F;
}  // namespace bar_line_noteheads

}  // namespace tov::score
