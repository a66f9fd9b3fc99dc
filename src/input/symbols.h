// How both passes tell where a symbol or an option starts.
#pragma once

#include "common/text.h"
#include "input/cursor.h"
#include "music/duration.h"
#include "music/pitch.h"

namespace tov::input {

constexpr bool starts_note(char c) { return music::is_note_letter(c) || c == 'r'; }
constexpr bool starts_figure(char c) { return is_digit(c) || is_one_of(c, "#-nx_"); }
constexpr bool starts_slur(char c) { return is_one_of(c, "st(){}"); }
constexpr bool is_accidental_letter(char c) { return c == 'f' || c == 's' || c == 'n'; }

/// For "." or ",".
constexpr music::Pair pair_marked(char mark) { return mark == '.' ? music::Pair::dotted : music::Pair::halved; }

/// Whether the cursor stands where the shift of an accidental may start.
inline bool follows_accidental(const Cursor& cursor) { return is_one_of(cursor.peek(-1), "fsnA"); }

/// With the cursor on the "/" that ends a voice. The rest of the line is ignored, but for the "/" of "//".
inline bool opens_second_voice(const Cursor& cursor) { return cursor.peek() == '/'; }

/// With the cursor on a dot's "d". A sign without a number would change the octave.
inline bool dot_shift_follows(const Cursor& cursor) {
  return is_sign(cursor.peek()) && is_digit_or_point(cursor.peek(2));
}

}  // namespace tov::input
