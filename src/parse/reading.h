// Small pieces of reading that many symbols share. Each leaves the cursor on the last character that it has used.
#pragma once

#include "input/cursor.h"
#include "input/reading.h"
#include "input/symbols.h"
#include "music/pitch.h"

namespace tov::parse {

using input::is_accidental_letter;
using input::read_if_signed;
using input::read_number;
using input::read_signed;

struct Range {
  int lowest;
  int highest;
};

/// Refuses a value, which has just been read, that lies outside the range.
int within(Range range, int value, const input::Cursor& cursor);

/// With the cursor on an accidental letter: the first names the alteration, and any further one doubles it.
music::Alteration altered(music::Alteration so_far, const input::Cursor& cursor);

}  // namespace tov::parse
