// The small steps of which the symbol checks are made, beyond those of the cursor.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/text.h"
#include "input/cursor.h"
#include "input/symbols.h"

namespace tov::scan {

using input::Cursor;
using input::Number;

/// Where a symbol stands. Between the notes of an x-tuplet some symbols have other options.
enum class Setting : std::uint8_t { plain, tuplet };

/// The number that starts with the next character, whatever that is.
inline Number next_number(Cursor& cursor) {
  cursor.take();
  return cursor.number();
}

/// The number that starts with the next character, which must be one of the choices.
inline Number expect_number(Cursor& cursor, std::string_view choices, std::string_view message) {
  cursor.expect(choices, message);
  return cursor.number();
}

/// Takes characters while they are among the choices, and returns the first other one.
inline char take_past(Cursor& cursor, std::string_view choices) {
  while (true) {
    const char c = cursor.take();
    if (!is_one_of(c, choices)) return c;
  }
}

/// Names a character that the user may be unable to see.
inline void show_character_code(Reporter& reporter, char c) {
  reporter.remark(concat("ASCII code: ", int{static_cast<unsigned char>(c)}));
}

}  // namespace tov::scan
