// How each bar line looks (repeats, double bars, none at all), the voltas over it, and how movements and the piece end.
#pragma once

#include <optional>
#include <string_view>

#include "common/reporter.h"
#include "music/block.h"
#include "score/next_bar.h"
#include "score/system_spacing.h"
#include "tex/document.h"

namespace tov::score {

class BarLines {
 public:
  BarLines(tex::Document& document, SystemSpacing& spacing, float notehead_points)
      : document_(document), spacing_(spacing), notehead_points_(notehead_points) {}

  /// Tells TeX what the next bar line is to look like, before it is drawn.
  void prepare(const NextBar& bar);
  /// After the line is drawn: a left repeat does not end the old system, but starts the new one.
  void complete(const NextBar& bar);

  /// A symbol after the block's last note belongs to the bar line that comes next.
  void end_block(const music::Block& block);

  /// For a bar that starts a movement: the number by which \newmovement knows how to end the old one.
  int movement_ending(const NextBar& bar);

  /// Returns the closing symbol, if the piece cannot end with it.
  std::optional<char> end_piece();

 private:
  void add_carried_symbol(music::BarSymbols& symbols);
  void set_look(const music::BarSymbols& symbols, const NextBar& bar);
  void set(std::string_view macro, float noteheads);
  void write_volta(const music::Volta& volta);

  tex::Document& document_;
  SystemSpacing& spacing_;
  float notehead_points_;
  std::optional<char> carried_symbol_;
  Spot carried_spot_;
  bool volta_open_ = false;
};

}  // namespace tov::score
