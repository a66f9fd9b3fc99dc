// Slurs and ties, from MusiXTeX's fonts or in PostScript.
#pragma once

#include <array>
#include <optional>

#include "common/reporter.h"
#include "music/block.h"
#include "notation/site.h"
#include "notation/slur_numbers.h"
#include "notation/slur_tip.h"
#include "tex/line.h"
#include "tex/speller.h"

namespace tov::notation {

class SlurWriter {
 public:
  SlurWriter(tex::Line& line, tex::Speller& speller, SlurNumbers& numbers, bool postscript);

  /// Starts and ends the slurs of a note and its chord notes. Returns the level of one that lies above the note.
  std::optional<int> write(const Site& site, bool top_voice);

  // Around a system break, as lines of their own: the ends of all open PostScript slurs, and their new starts.
  void end_open_slurs(const music::Ensemble& ensemble);
  void resume_open_slurs(const music::Ensemble& ensemble);

  /// The level of the top voice's highest slur that runs on into a system starting at this bar of the block. It is
  /// forgotten afterwards.
  std::optional<int> take_top_slur_level(const music::Block& block, int bar);

 private:
  struct OpenSlur {
    int staff = 0;
    bool upper_voice = false;
    music::SlurItem start;
    SlurAnchor anchor;
    int tip_level = 0;
    int middle_line = 0;
  };

  /// The highest of the slurs that have started above the top voice in this system. The top staff may have a second
  /// voice in one block and not in the next, so the slur keeps the voice that it belongs to.
  struct TopSlur {
    int level = 0;
    char id = music::SlurItem::unnamed;
    music::StaffVoice voice;
  };

  SlurTip start(const Site& site, const music::SlurItem& item);
  SlurTip end(const Site& site, const music::SlurItem& item);
  int take_number(const music::SlurItem& item);
  int number_ended_by(const Site& site, const music::SlurItem& item) const;
  void write_shape(const music::SlurItem& item, const OpenSlur& slur);
  void follow_top_slur(const music::Voice& voice, const music::SlurItem& item, int level);

  bool is_broken(const OpenSlur& slur, const music::Ensemble& ensemble) const;
  void end_at_break(int number, OpenSlur& slur, const music::Ensemble& ensemble);
  void resume_after_break(int number, const OpenSlur& slur, const music::Ensemble& ensemble);
  tex::Pitch spell_at_break(const OpenSlur& slur, music::SlurShift shift);

  tex::Line& line_;
  tex::Speller& speller_;
  SlurNumbers& numbers_;
  bool postscript_;
  std::array<std::optional<OpenSlur>, SlurNumbers::count> open_;  // by number
  std::optional<TopSlur> top_slur_;
};

}  // namespace tov::notation
