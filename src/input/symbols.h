// How both passes tell where a symbol starts, and where a quoted text ends.
#pragma once

#include <optional>

#include "common/text.h"
#include "input/cursor.h"
#include "music/pitch.h"

namespace tov::input {

constexpr bool starts_note(char c) { return music::is_note_letter(c) || c == 'r'; }
constexpr bool starts_figure(char c) { return is_digit(c) || is_one_of(c, "#-nx_"); }

/// With the cursor on an opening quote: the column of the next quote in the line that no backslash escapes.
inline std::optional<int> find_closing_quote(const Cursor& cursor) {
  for (int column = cursor.column() + 1; column <= count_of(cursor.line()); ++column) {
    if (cursor.at(column) == '"' && cursor.at(column - 1) != '\\') return column;
  }
  return std::nullopt;
}

}  // namespace tov::input
