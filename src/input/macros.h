// Input macros. A macro is never copied: it is a stretch of the line store that is read again.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "common/spot.h"
#include "input/line_store.h"

namespace tov::input {

class Macros {
 public:
  static constexpr int highest_number = 20;

  /// The part of a stored line that a macro holds.
  struct Excerpt {
    std::string_view text;
    Spot start;
  };

  /// `start` is the blank after the macro's number.
  void start_recording(int number, Spot start);
  /// `end` is the closing "M".
  void end_recording(Spot end);
  bool recording() const { return recording_.has_value(); }
  bool has(int number) const { return number <= highest_number && stretches_[number - 1].has_value(); }

  void start_playing(int number);
  bool playing() const { return playing_.has_value(); }
  /// The next line of the macro that is playing. After its last line the playing stops.
  std::optional<Excerpt> play_line(const LineStore& store);

 private:
  struct Stretch {
    Spot start;
    Spot end;
  };

  std::array<std::optional<Stretch>, highest_number> stretches_;
  std::optional<int> recording_;
  Spot recording_start_;
  std::optional<Stretch> playing_;  // what is left of it
};

/// The offset of the first "M" that is not inside a TeX string.
std::optional<int> find_macro_end(std::string_view text);

}  // namespace tov::input
