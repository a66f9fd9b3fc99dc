// "A": the options that hold for the whole piece, or from here on.
#pragma once

#include "input/line_store.h"
#include "scan/checks.h"
#include "scan/survey.h"

namespace tov::scan {

class OptionScanner {
 public:
  OptionScanner(Cursor& cursor, input::LineStore& store, Survey& survey)
      : cursor_(cursor), store_(store), survey_(survey) {}

  /// With the cursor on the "A".
  void scan(int staves, bool first_block);

 private:
  void read_option(int staves, bool first_block);
  float read_staff_distance_factor();
  void read_first_page_factor(bool first_block);
  void read_bar_line_space();
  void read_staff_sizes();
  void read_postscript_options();
  void read_paper();

  Cursor& cursor_;
  input::LineStore& store_;
  Survey& survey_;
  bool staff_distance_given_ = false;
};

}  // namespace tov::scan
