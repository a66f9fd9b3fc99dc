// "X": a space that the user puts in, or a shift of one note or a group of notes.
#pragma once

#include <optional>

#include "input/cursor.h"

namespace tov::input {

struct SpaceSymbol {
  std::optional<float> points;  // none only at the end of a group
  bool single = false;          // "S"
  bool group = false;           // ":"
  bool for_parts_only = false;  // "P"

  bool widens_bar() const { return !single && !group && !for_parts_only; }
};

/// With the cursor on the "X". Takes the blank after the symbol too.
SpaceSymbol read_space_symbol(Cursor& cursor, float notehead_points);

}  // namespace tov::input
