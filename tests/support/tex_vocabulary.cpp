/*
 * Decides whether a control word may be used at a given point of an output file. One dictionary,
 * built at the first look-up and shared by every vocabulary, tells which macro file defines a word
 * and which row of the macro table describes it. Each vocabulary adds the files input so far and
 * the words defined so far, so input and define must be called before the look-ups that depend on
 * them.
 */
#include "support/tex_vocabulary.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "support/tex_tokens.h"

namespace tov::test {
namespace {

/// The commands with which the companion macro file defines the word that follows.
constexpr std::string_view defining_commands[] = {
    "\\def", "\\edef", "\\gdef", "\\xdef", "\\let", "\\chardef", "\\font", "\\newcount", "\\newdimen", "\\newskip",
};

struct Entry {
  std::string file;  // the macro file that defines the word; empty when only an output does
  const TexMacro* macro = nullptr;
};

// Together with std::equal_to<>, this lets find take a string_view without building a string.
struct NameHash : std::hash<std::string_view> {
  using is_transparent = void;
};

/// By name, without the backslash.
using Dictionary = std::unordered_map<std::string, Entry, NameHash, std::equal_to<>>;

template <typename Words>
bool contains(const Words& words, std::string_view word) {
  return std::ranges::find(words, word) != std::ranges::end(words);
}

std::string source_file(const std::string& name) {
  const std::string path = TOV_SOURCE_DIR "/" + name;
  const std::ifstream file(path);
  // An exception here leaves the static dictionary unbuilt, so the next look-up tries again.
  if (!file) throw std::runtime_error("cannot read " + path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

void add_musixtex_words(Dictionary& dictionary) {
  std::istringstream lines(source_file("tests/support/musixtex_words.txt"));
  for (std::string line; std::getline(lines, line);) {
    const auto blank = line.find(' ');
    // A line holds the file, one blank and the word. Lines without a blank and lines that start
    // with "#" are passed over, and a repeated word keeps its last file.
    if (!line.starts_with('#') && blank != std::string::npos) {
      dictionary[line.substr(blank + 1)].file = line.substr(0, blank);
    }
  }
}

/// A word that the companion file only redefines still needs the file that it comes from.
void add_companion_words(Dictionary& dictionary) {
  const std::string text = source_file("macros/tov.tex");
  for (TexTokens tokens(text); !tokens.at_end();) {
    if (!contains(defining_commands, tokens.token())) continue;
    const std::string_view word = tokens.token();
    // The name is copied into the key because the view points into `text`, which ends with this
    // function.
    if (is_control_word(word)) dictionary.try_emplace(std::string(word.substr(1)), Entry{"tov"});
  }
}

void add_macro_table(Dictionary& dictionary) {
  for (const TexMacro& macro : tex_macros) {
    std::istringstream names{std::string(macro.names)};
    // This creates an entry without a file for a word that neither source has listed; other words
    // keep their file and gain the row.
    for (std::string name; names >> name;) dictionary[name].macro = &macro;
  }
}

const Dictionary& dictionary() {
  static const Dictionary words = [] {
    Dictionary all;
    add_musixtex_words(all);
    add_companion_words(all);
    add_macro_table(all);
    return all;
  }();
  return words;
}

}  // namespace

void TexVocabulary::input(std::string_view file) { inputs_.push_back(file); }

void TexVocabulary::define(std::string_view word) {
  if (!contains(own_words_, word)) own_words_.push_back(word);
}

TexVocabulary::Meaning TexVocabulary::look_up(std::string_view word) const {
  const auto found = dictionary().find(word.substr(1));
  if (found == dictionary().end()) return {contains(own_words_, word)};
  const Entry& entry = found->second;
  // "\input" needs no file of its own, since it has to work before any file has been input.
  return {contains(inputs_, entry.file) || contains(own_words_, word) || word == "\\input", entry.macro};
}

}  // namespace tov::test
