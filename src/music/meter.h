// A meter: the one that the bars are counted in, and the one that is printed.
#pragma once

namespace tov::music {

struct Meter {
  int beats = 4;
  int beat_code = 4;     // the beat's duration digit, or 16
  int beat_length = 16;  // in 64ths
  /// 0 selects a sign or a lone figure by the denominator; a negative numerator is struck through.
  int printed_numerator = 4;
  int printed_denominator = 4;  // 0 prints nothing

  int bar_length() const { return beats * beat_length; }
};

}  // namespace tov::music
