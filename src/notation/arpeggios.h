// Arpeggio signs. Each spans two heads that sound together, in one voice or two, on one staff or two.
#pragma once

#include <optional>
#include <vector>

#include "bar/metrics.h"
#include "notation/site.h"
#include "tex/line.h"

namespace tov::notation {

class Arpeggios {
 public:
  /// `metrics` is kept up to date by its owner.
  Arpeggios(tex::Line& line, const bar::Metrics& metrics) : line_(line), metrics_(metrics) {}

  /// Forgets the ends that found no partner.
  void start_bar() { waiting_.clear(); }

  /// The first end at any time waits, and the second writes the sign.
  void add_end(const Site& site, int level);

 private:
  struct End {
    float time = 0;
    int staff = 0;
    int height = 0;  // in levels above the middle line
    std::optional<float> shift_noteheads;
  };

  void write(const End& first, const End& second);

  tex::Line& line_;
  const bar::Metrics& metrics_;
  std::vector<End> waiting_;
};

}  // namespace tov::notation
