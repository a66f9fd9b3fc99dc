// The "A" command: those of its options that concern the writing. The others have done their work in the first pass.
#pragma once

#include "input/cursor.h"
#include "music/block.h"
#include "parse/slurs.h"
#include "parse/staves.h"
#include "tex/document.h"

namespace tov::parse {

class Options {
 public:
  Options(input::Cursor& cursor, music::Block& block, Staves& staves, Slurs& slurs, int players,
          tex::Document& document)
      : cursor_(cursor), block_(block), staves_(staves), slurs_(slurs), players_(players), document_(document) {}

  void read(bool in_first_block);

 private:
  void read_option(char letter, bool in_first_block);
  void read_sizes();
  void read_page_skips();
  void space_equally();
  void read_postscript_options();
  void switch_postscript_option(bool on, char letter);

  input::Cursor& cursor_;
  music::Block& block_;
  Staves& staves_;
  Slurs& slurs_;
  int players_;
  tex::Document& document_;
  bool postscript_defaults_written_ = false;
};

}  // namespace tov::parse
