// The slope and height of a beam, fitted to its notes.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "music/pitch.h"

namespace tov::notation {

/// MusiXTeX has no steeper beams.
constexpr int drawable_slope(int slope) { return std::clamp(slope, -9, 9); }

/// Runs through the heads; the beam itself lies a stem length away from it.
struct BeamLine {
  int level = 0;  // where it starts
  int slope = 0;
  float slope_scale = 1;

  /// In levels, over so many elemskips.
  float rise(float distance) const { return static_cast<float>(slope) / slope_scale * distance; }
  float level_at(float distance) const { return static_cast<float>(level) + rise(distance); }
};

struct StemmedNote {
  float distance = 0;  // in elemskips from the start of the beam
  int level = 0;
  int beams = 1;
  int middle_line = 0;
};

struct BeamFit {
  BeamLine line;           // may be too steep to draw
  float median_slope = 0;  // of the notes themselves, in levels to an elemskip
};

/// Follows the notes by least squares, whatever that does to their stems.
BeamLine least_squares_line(std::span<const StemmedNote> notes, float slope_scale);

/// How a beam comes by its slope.
enum class Sloping : std::uint8_t {
  horizontal,
  median,
  median_or_refit,  // by least squares, if the median leaves the stems too long
};

class BeamFitter {
 public:
  /// For at least one note.
  BeamFit fit(std::span<const StemmedNote> notes, music::Stem stem, Sloping sloping, float slope_scale);

 private:
  float median_slope(std::span<const StemmedNote> notes);

  std::vector<float> slopes_;  // keeps its room from beam to beam
};

}  // namespace tov::notation
