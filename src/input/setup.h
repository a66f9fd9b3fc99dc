// The setup data with which every input begins.
#pragma once

#include <string>
#include <vector>

#include "common/reporter.h"
#include "common/spot.h"
#include "input/line_store.h"
#include "music/clef.h"
#include "music/ensemble.h"
#include "music/meter.h"

namespace tov::input {

struct Setup {
  std::vector<std::string> leading_tex;
  music::Ensemble ensemble;
  music::Meter meter;
  float pickup_beats = 0;
  int key = 0;      // sharps, or flats when negative
  int pages = 0;    // 0 leaves it to the layout
  int systems = 0;  // with 0 pages, the bars per system
  int music_size = 20;
  float indentation = 0;  // of the first system, as a fraction of the width
  std::vector<std::string> instrument_names;
  std::string clef_names;  // one character for each staff
  std::string output_path;
  int first_music_line = 0;  // index into the line store

  // Where the number of systems was given, for a fault that only the layout finds.
  Spot systems_spot;  // on its last digit
  int systems_bar = 0;

  /// In 64ths; 0 without a pickup.
  int pickup_length() const { return nearest(pickup_beats * static_cast<float>(meter.beat_length)); }
  std::string output_folder() const;
  music::Clef clef_of(int staff) const { return *music::clef_named(clef_names[staff]); }
};

constexpr bool is_music_size(int size) { return size == 16 || size == 20 || size == 24 || size == 29; }

Setup read_setup(const LineStore& store, Reporter& reporter);

/// Tells the user of each backslash in the output path that is turned into a slash.
void announce_output_folder(const Setup& setup, Reporter& reporter);

}  // namespace tov::input
