// How much room a duration gets, in elemskips. Durations are in 64ths.
#pragma once

#include <cmath>

namespace tov {

inline float natural_width(float duration) { return std::sqrt(duration / 2); }

/// The law of one system. In a crowded system the exponent rises above 0, which evens out long and short notes.
struct SpacingLaw {
  float exponent = 0;
  float scale = 1;

  float width(float duration) const {
    const float natural = natural_width(duration);
    return (exponent == 0 ? natural : std::pow(natural, 1 - exponent)) * scale;
  }

  /// The width of a gap that is only the fraction `squeeze` of the shortest note sounding across it.
  float squeezed_width(float gap, float squeeze) const { return squeeze * width(gap / squeeze); }
};

}  // namespace tov
