// The "L" command. The layout has placed its break; what is left is a new movement, and the instruments that it prints.
#pragma once

#include <string>
#include <vector>

#include "input/cursor.h"
#include "input/setup.h"
#include "music/block.h"
#include "parse/staves.h"
#include "parse/voice_builder.h"
#include "tex/document.h"

namespace tov::parse {

class Movements {
 public:
  Movements(input::Cursor& cursor, VoiceBuilder& voice, Staves& staves, const input::Setup& setup,
            tex::Document& document)
      : cursor_(cursor), voice_(voice), staves_(staves), setup_(setup), document_(document) {}

  void read_line_break(music::Block& block);

 private:
  music::Movement read_movement();
  void read_instruments();
  void write_staves_of(int instrument);
  void write_size_of(int instrument);
  std::vector<std::string> name_settings(bool shown) const;

  input::Cursor& cursor_;
  VoiceBuilder& voice_;
  Staves& staves_;
  const input::Setup& setup_;
  tex::Document& document_;
};

}  // namespace tov::parse
