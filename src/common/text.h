// Putting texts together, and small questions about characters.
#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>

namespace tov {

/// An integer that is written right-justified. A number too long for its field widens the field.
struct Padded {
  int value;
  int width;
};

// Whatever has an `append_part` can be a part of `append` and `concat`.
inline void append_part(std::string& text, std::string_view part) {
  if (!part.empty()) text += part;
}
/// A literal, whose length its type tells.
template <std::size_t size>
void append_part(std::string& text, const char (&literal)[size]) {
  if constexpr (size > 1) text.append(literal, size - 1);
}
void append_part(std::string& text, Padded number);
template <std::integral Part>
void append_part(std::string& text, Part part) {
  static_assert(std::same_as<Part, char> || std::same_as<Part, int>);
  if constexpr (std::same_as<Part, char>) {
    text += part;
  } else {
    append_part(text, Padded{part, 0});
  }
}

template <typename... Parts>
void append(std::string& text, const Parts&... parts) {
  (append_part(text, parts), ...);
}

template <typename... Parts>
std::string concat(const Parts&... parts) {
  std::string text;
  append(text, parts...);
  return text;
}

/// An empty text for a whole file's contents. Room that is never touched costs nothing; moving a growing text does.
std::string roomy_text();

constexpr bool is_one_of(char c, std::string_view choices) {
  for (const char choice : choices) {
    if (c == choice) return true;
  }
  return false;
}

constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }
constexpr bool is_nonzero_digit(char c) { return c >= '1' && c <= '9'; }
constexpr bool is_digit_or_point(char c) { return is_digit(c) || c == '.'; }
constexpr bool is_sign(char c) { return c == '+' || c == '-'; }
constexpr int digit_value(char c) { return c - '0'; }
constexpr int sign_value(char c) { return c == '-' ? -1 : 1; }
constexpr bool is_control_character(char c) { return static_cast<unsigned char>(c) < ' ' || c == '\x7f'; }

/// The position of the first control character, or `npos`.
constexpr std::string_view::size_type find_control_character(std::string_view text) {
  for (std::string_view::size_type position = 0; position < text.size(); ++position) {
    if (is_control_character(text[position])) return position;
  }
  return std::string_view::npos;
}

/// Whether a text holds a control character other than a line feed. It counts rather than searches: a loop without an
/// early out tests many characters at once, which matters for a whole file.
constexpr bool has_control_character_within_lines(std::string_view text) {
  int count = 0;
  for (const char c : text) count += is_control_character(c) && c != '\n' ? 1 : 0;
  return count > 0;
}

/// A control character shows as a caret and a letter ("^[" for an escape, "^?" for a delete), so that text from a
/// file can't steer the terminal that shows it. A line end stays as it is.
void append_visible(std::string& text, std::string_view part);
/// The columns that the first `length` characters take when they are shown.
int visible_width(std::string_view text, int length);

/// Only the blank counts as blank; a tab does not.
constexpr std::string_view without_trailing_blanks(std::string_view text) {
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

/// The first `width` characters, less any blanks that they end in.
constexpr std::string_view cut_to(std::string_view text, int width) {
  return without_trailing_blanks(text.substr(0, width));
}

}  // namespace tov
