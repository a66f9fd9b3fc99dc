// Changes of key and meter at a bar line. MusiXTeX makes them with the macro that draws the line or breaks the system,
// so those macros are written here too.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "music/block.h"
#include "score/next_bar.h"
#include "tex/document.h"

namespace tov::score {

class SignatureChanges {
 public:
  explicit SignatureChanges(tex::Document& document) : document_(document) {}

  void start_block(const music::Block& block);
  void start_bar(const NextBar& bar);

  /// A key or meter will be printed in front of the bar.
  bool show() const { return key_ || meter_shows(); }

  // The ways in which a bar can begin. Each makes the changes that are due.
  void start_piece();
  void draw_bar_line();
  void break_line();
  /// Starts with the meter, whether or not it changes. The break that follows has nothing left to announce.
  void start_movement();

  // The two halves of a page break.
  void end_page();
  void start_page();

 private:
  bool meter_shows() const { return meter_changes_ && meter_.printed_denominator > 0; }
  void write_key(std::string_view before);
  void write_own_keys();
  void break_line_with_key();
  void break_line_with_meter();

  tex::Document& document_;
  music::Meter meter_;
  bool omit_naturals_ = false;
  std::vector<music::InstrumentKey> own_keys_;  // waiting for the next key change

  // What is due at this bar line.
  std::optional<int> key_;
  bool meter_changes_ = false;

  bool meter_waits_ = false;  // for the next bar line
};

}  // namespace tov::score
