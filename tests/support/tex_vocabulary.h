// The control words that one output file may use: those of the files that it inputs, and those that it defines.
#pragma once

#include <string_view>
#include <vector>

#include "support/tex_macros.h"

namespace tov::test {

/// Words are given with their backslash. The views that are handed in must outlive the vocabulary.
class TexVocabulary {
 public:
  struct Meaning {
    bool defined = false;
    const TexMacro* macro = nullptr;  // its row of the macro table, if it has one
  };

  void input(std::string_view file);
  void define(std::string_view word);
  Meaning look_up(std::string_view word) const;

 private:
  std::vector<std::string_view> inputs_;
  std::vector<std::string_view> own_words_;
};

}  // namespace tov::test
