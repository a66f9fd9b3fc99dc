// The small steps, beyond those of the cursor, of which both passes make their readers.
#pragma once

#include <optional>
#include <string_view>

#include "common/text.h"
#include "input/cursor.h"
#include "music/duration.h"

namespace tov::input {

// These take the character after what they have read too.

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

// These leave the cursor on the last character of what they have read.

/// The number that starts with the next character.
inline float read_number(Cursor& cursor) {
  cursor.take();
  return cursor.number_only().value;
}

/// With the cursor on a sign: the number after it.
inline float read_signed(Cursor& cursor) {
  const int sign = sign_value(cursor.current());
  return static_cast<float>(sign) * read_number(cursor);
}

/// A signed number, if a sign comes next.
inline std::optional<float> read_if_signed(Cursor& cursor) {
  if (!is_sign(cursor.peek())) return std::nullopt;
  cursor.take();
  return read_signed(cursor);
}

/// With the cursor on a quote: the text up to the next quote in the line that no backslash escapes, if there is one.
inline std::optional<std::string_view> read_quoted(Cursor& cursor) {
  const std::string_view rest = cursor.rest_of_line();
  for (int length = 0; length < count_of(rest); ++length) {
    if (rest[length] != '"' || cursor.peek(length) == '\\') continue;
    cursor.skip(length + 1);
    return rest.substr(0, length);
  }
  return std::nullopt;
}

/// Stops at a code that stands for no duration, marked `offset` columns from the cursor.
[[noreturn]] void refuse_note_value(const Cursor& cursor, int code, int offset);

/// The duration that the code stands for. Any other code is an input error, marked `offset` columns from the cursor.
inline int note_value(const Cursor& cursor, int code, int offset = 0) {
  const int value = music::note_value(code);
  if (value == 0) refuse_note_value(cursor, code, offset);
  return value;
}

/// A file's name, which stands right after the cursor, may hold no control character.
inline void check_file_name(const Cursor& cursor, std::string_view name) {
  const std::string_view::size_type position = find_control_character(name);
  if (position != std::string_view::npos) {
    cursor.fail("Illegal control character in file name!", static_cast<int>(position) + 1);
  }
}

}  // namespace tov::input
