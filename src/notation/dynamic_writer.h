// Dynamic marks, texts and hairpins.
#pragma once

#include <optional>

#include "bar/bar.h"
#include "bar/metrics.h"
#include "common/reporter.h"
#include "input/line_store.h"
#include "music/voice.h"
#include "notation/site.h"
#include "tex/line.h"

namespace tov::notation {

class DynamicWriter {
 public:
  /// `metrics` is kept up to date by its owner.
  DynamicWriter(tex::Line& line, bool postscript, int music_size, const bar::Metrics& metrics,
                const input::LineStore& store, Reporter& reporter);

  /// The bar stays in place until its last note has been written.
  void start_bar(const bar::Bar& bar, bool starts_system);
  void write(const Site& site);

 private:
  struct Hairpin {
    int number = 0;  // 0 while none is open
    int level = 0;   // that the start would get by itself, before the user's raise
    int raise_levels = 0;
    std::optional<tex::LevelSlot> start_level;  // in PostScript
    int system = 0;
    float elemskips = 0;  // from the start of its system
  };

  /// Where a note stands, from the start of the system.
  float elemskips_to(const Site& site) const { return bar_elemskips_ + site.place().spaced_position; }
  void warn_if_cut(const Site& site, const Hairpin& hairpin) const;

  void start_hairpin(const Site& site, const music::Dynamic& start, int level, int shift_tenths);
  void end_hairpin(const Site& site, const music::Dynamic& end, int level, int shift_tenths);
  int free_number(const music::Voice& voice) const;

  tex::Line& line_;
  bool postscript_;
  int music_size_;
  const bar::Metrics& metrics_;
  const input::LineStore& store_;
  Reporter& reporter_;
  const bar::Bar* bar_ = nullptr;
  int system_ = 0;
  float bar_elemskips_ = 0;            // before the bar, from the start of its system
  music::PerVoice<Hairpin> hairpins_;  // a voice has one at a time, which may run on into later blocks
};

}  // namespace tov::notation
