// Turns a series of symbols into files: breaks the lines, and hides runs of symbols in macros and include files.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "random/dice.h"

namespace tov::test::random {

class Typist {
 public:
  explicit Typist(Dice& dice) : dice_(dice), columns_(dice.pick({20, 70, 70, 127})) {}

  void add(std::string symbol) { symbols_.push_back({std::move(symbol), in_tuplet_}); }
  /// For a command that starts in the first column, with any lines that belong to it.
  void add_lines(std::string lines) { symbols_.push_back({std::move(lines), in_tuplet_, true}); }
  void extend_last(std::string_view text) { symbols_.back().text += text; }
  int symbols() const { return count_of(symbols_); }

  /// No command may stand between the notes of a tuplet.
  void set_in_tuplet(bool inside) { in_tuplet_ = inside; }
  bool in_tuplet() const { return in_tuplet_; }

  /// The symbols, after the given opening, are in "piece.tov".
  std::map<std::string, std::string> files(std::string opening);

 private:
  struct Symbol {
    std::string text;
    bool in_tuplet = false;
    bool own_lines = false;

    bool operator==(const Symbol&) const = default;
  };
  using Run = std::span<const Symbol>;

  // These take some symbols from the front of those that are left, and return how many.
  int type_next(Run left, std::string& file);
  int play_macro(Run left, std::string& file);
  int record_macro(Run left, std::string& file);
  int include(Run left, std::string& file);

  Run short_run(Run left);
  void type(const Symbol& symbol, std::string& file);

  Dice& dice_;
  int columns_;
  bool in_tuplet_ = false;
  std::vector<Symbol> symbols_;
  std::map<int, Run> macros_;
  std::map<std::string, std::string> files_;
};

}  // namespace tov::test::random
