// The TeX of clefs, keys and meters, wherever they occur.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "music/block.h"
#include "tex/document.h"

namespace tov::score {

/// The small clef that announces a change.
std::string clef_symbol(const music::Clef& clef);

/// "\generalsignature{-3}%"
std::string key_signature(int key);

/// The clef in force on each staff.
class Clefs {
 public:
  explicit Clefs(tex::Document& document);

  /// The block stays in place until the next one starts.
  void start_block(const music::Block& block);
  /// Writes the lines that tell TeX of the change. "\tovnewclefs" must follow the last change.
  void change(int staff, const music::Clef& clef);

  std::span<const music::Clef> in_force() const;
};

}  // namespace tov::score
