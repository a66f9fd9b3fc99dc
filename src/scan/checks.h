// What all the symbol checks need.
#pragma once

#include <cstdint>

#include "common/text.h"
#include "input/cursor.h"
#include "input/reading.h"
#include "input/symbols.h"

namespace tov::scan {

using input::Cursor;
using input::expect_number;
using input::next_number;
using input::Number;
using input::read_number;
using input::take_past;

/// Where a symbol stands. Between the notes of an x-tuplet some symbols have other options.
enum class Setting : std::uint8_t { plain, tuplet };

/// Names a character that the user may be unable to see.
inline void show_character_code(Reporter& reporter, char c) {
  reporter.remark(concat("ASCII code: ", int{static_cast<unsigned char>(c)}));
}

}  // namespace tov::scan
