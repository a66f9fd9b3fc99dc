// The symbols that hold text: dynamics, lyrics and literal TeX. The cursor stands on the first character.
#pragma once

#include <string>
#include <string_view>

#include "input/cursor.h"
#include "music/marks.h"

namespace tov::input {

/// Every hairpin comes as a start, since its end is typed the same.
music::Dynamic read_dynamic(Cursor& cursor);

struct Lyric {
  std::string_view words;
  std::string_view placing;  // what follows an "@", as in "b-2"
};

Lyric read_lyric(Cursor& cursor);

struct LiteralTex {
  int backslashes = 1;  // that it was opened with
  std::string text;     // which keeps one of them
};

LiteralTex read_literal_tex(Cursor& cursor);

/// With the cursor on the "c" of a page number command: a text in quotes, or one up to the next blank.
std::string_view read_running_head(Cursor& cursor);

}  // namespace tov::input
