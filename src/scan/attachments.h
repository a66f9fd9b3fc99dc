// The symbols that belong to a note, and may stand between the notes of an x-tuplet too.
#pragma once

#include <optional>

#include "scan/bar_counter.h"
#include "scan/checks.h"
#include "scan/survey.h"
#include "scan/switches.h"
#include "scan/voice_order.h"

namespace tov::scan {

class Attachments {
 public:
  Attachments(Cursor& cursor, const VoiceOrder& voices, BarCounter& bars, Switches& switches, Survey& survey)
      : cursor_(cursor), voices_(voices), bars_(bars), switches_(switches), survey_(survey) {}

  /// With the cursor on `first`. Returns false, and takes nothing, if that starts no such symbol.
  bool check(char first, Setting setting);

  /// Later figures need no room below the systems.
  void ignore_figures() { figures_count_ = false; }
  void start_block() { has_segno_ = false; }

 private:
  void check_after_note(std::string_view message) const;
  void check_mark(Setting setting);
  void check_segno();
  void check_figure(Setting setting);
  void check_user_space();
  void check_clef_change();
  void check_lyric();

  Cursor& cursor_;
  const VoiceOrder& voices_;
  BarCounter& bars_;
  Switches& switches_;
  Survey& survey_;

  /// Where the last lyric string stands, and before which note.
  struct Lyric {
    Spot spot;
    int voice = 0;
    int bar = 0;
    int notes_before = 0;
  };
  std::optional<Lyric> last_lyric_;

  bool figures_count_ = true;
  bool has_segno_ = false;
};

}  // namespace tov::scan
