// What stands above the first system of a page: the page's top glue, and any instrument, title and composer.
#pragma once

#include <string>

#include "common/reporter.h"
#include "layout/layout.h"
#include "music/block.h"
#include "tex/document.h"

namespace tov::score {

class Titles {
 public:
  Titles(tex::Document& document, int music_size, Reporter& reporter)
      : document_(document), reporter_(reporter), music_size_(music_size) {}

  /// The line waits for the next page.
  void add(const music::TitleLine& line);

  /// A heading of the page's first system stands under the titles. Returns the room that it adds to their glue, in
  /// interlines.
  float write(const music::Ensemble& ensemble, const layout::Page& page, bool shrunk, const music::HeaderText* heading);
  bool is_waiting() const { return waiting_; }

 private:
  static constexpr int usual_level = 16;

  float heading_room(const music::HeaderText& heading, int titles_level) const;
  void warn_of_missing_title();

  tex::Document& document_;
  Reporter& reporter_;
  int music_size_;
  std::string instrument_;
  std::string title_;  // stays for later title blocks that give none
  std::string composer_;
  int level_ = usual_level;
  bool waiting_ = false;
};

}  // namespace tov::score
