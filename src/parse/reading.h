// Small pieces of reading that many symbols share. Each leaves the cursor on the last character that it has used.
#pragma once

#include <optional>
#include <string_view>

#include "input/cursor.h"
#include "music/pitch.h"

namespace tov::parse {

/// The number that starts with the next character.
float read_number(input::Cursor& cursor);

/// With the cursor on a sign: the number after it.
float read_signed(input::Cursor& cursor);

/// A signed number, if a sign comes next.
std::optional<float> read_if_signed(input::Cursor& cursor);

struct Range {
  int lowest;
  int highest;
};

/// Refuses a value, which has just been read, that lies outside the range.
int within(Range range, int value, const input::Cursor& cursor);

inline int nearest_tenths(float value) { return nearest(10 * value); }

/// With the cursor on a quote: the text up to the next quote that has no backslash before it.
std::string_view read_quoted(input::Cursor& cursor);

constexpr bool is_accidental_letter(char c) { return c == 'f' || c == 's' || c == 'n'; }

/// With the cursor on an accidental letter: what it makes of the alteration so far.
music::Alteration altered(music::Alteration so_far, const input::Cursor& cursor);

}  // namespace tov::parse
