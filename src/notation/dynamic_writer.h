// Dynamic marks, texts and hairpins.
#pragma once

#include <optional>

#include "music/voice.h"
#include "notation/site.h"
#include "tex/line.h"

namespace tov::notation {

class DynamicWriter {
 public:
  DynamicWriter(tex::Line& line, bool postscript, int music_size);

  void write(const Site& site);

 private:
  struct Hairpin {
    int number = 0;  // 0 while none is open
    int level = 0;   // that the start would get by itself, before the user's raise
    int raise_levels = 0;
    std::optional<tex::LevelSlot> start_level;  // in PostScript
  };

  void start_hairpin(const music::Voice& voice, const music::Dynamic& start, int level, int shift_tenths);
  void end_hairpin(const music::Voice& voice, const music::Dynamic& end, int level, int shift_tenths);
  int free_number(const music::Voice& voice) const;

  tex::Line& line_;
  bool postscript_;
  int music_size_;
  music::PerVoice<Hairpin> hairpins_;  // a voice has one at a time, which may run on into later blocks
};

}  // namespace tov::notation
