// The commands that bring a text: header, lower text, titles and page numbers.
#pragma once

#include <string>

#include "input/cursor.h"
#include "music/block.h"
#include "tex/document.h"

namespace tov::parse {

/// Each command starts with the cursor on its letter.
class Texts {
 public:
  Texts(input::Cursor& cursor, music::Block& block, tex::Document& document)
      : cursor_(cursor), block_(block), document_(document) {}

  void read_header();
  void read_lower_text();
  void read_title();
  void read_page_number();

 private:
  bool skip_page_dimension();
  std::string read_running_head();

  input::Cursor& cursor_;
  music::Block& block_;
  tex::Document& document_;
  std::string running_head_;
};

}  // namespace tov::parse
