// Types the commands that stand at the start of a block.
#pragma once

#include <string>
#include <vector>

#include "random/desk.h"
#include "random/manuscript.h"

namespace tov::test::random {

struct Meter {
  int beats = 4;
  int beat_code = 4;
  int beat = 16;        // in 64ths
  std::string printed;  // two numbers, with a blank between them

  int bar_length() const { return beats * beat; }
};

Meter any_meter(Dice& dice);

class Commands {
 public:
  Commands(Desk& desk, std::vector<int> staves_of_instruments)
      : desk_(desk), dice_(desk.dice), staves_of_(std::move(staves_of_instruments)) {}

  /// Those that only the first block may have.
  void open_piece();
  void texts();
  void options();
  void transpose_instruments();
  void change_meter(const Meter& meter);
  /// `line_break` is the command that starts the movement's first system.
  void start_movement(const std::string& line_break);
  std::vector<Cue> midi();

  bool relative_accidentals() const { return relative_accidentals_; }

 private:
  std::string new_instruments();
  std::string for_each_instrument(std::string_view pattern, std::string_view separator);
  std::string midi_passage(std::vector<Cue>& cues);

  Desk& desk_;
  Dice& dice_;
  std::vector<int> staves_of_;
  bool relative_accidentals_ = false;
  int open_passage_ = 0;
  std::vector<int> passages_;
};

}  // namespace tov::test::random
