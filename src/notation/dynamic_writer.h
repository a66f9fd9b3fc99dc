// Dynamic marks, texts and hairpins.
#pragma once

#include "common/reporter.h"
#include "notation/site.h"
#include "tex/line.h"

namespace tov::notation {

class DynamicWriter {
 public:
  DynamicWriter(tex::Line& line, bool postscript, int music_size, Reporter& reporter);

  void write(const Site& site);
};

}  // namespace tov::notation
