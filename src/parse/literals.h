// The user's own TeX, and lyrics, which become TeX before their note.
#pragma once

#include <string>
#include <string_view>

#include "input/cursor.h"
#include "parse/voice_builder.h"
#include "tex/document.h"

namespace tov::parse {

class Literals {
 public:
  Literals(input::Cursor& cursor, VoiceBuilder& voice, tex::Document& document)
      : cursor_(cursor), voice_(voice), document_(document) {}

  /// One opening backslash is for the next note, two are for the preamble, and three for the body at once.
  void read_tex();
  void read_lyric();

 private:
  std::string with_links(std::string_view lyric) const;
  void put_before_next_note(std::string_view tex);

  input::Cursor& cursor_;
  VoiceBuilder& voice_;
  tex::Document& document_;
  bool lyric_macros_loaded_ = false;
};

}  // namespace tov::parse
