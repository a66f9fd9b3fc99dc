// Notes and rests: their options, the pairs that they form, and how long they last.
#pragma once

#include <optional>
#include <vector>

#include "music/duration.h"
#include "scan/attachments.h"
#include "scan/bar_counter.h"
#include "scan/checks.h"
#include "scan/switches.h"
#include "scan/voice_order.h"

namespace tov::scan {

class NoteScanner {
 public:
  NoteScanner(Cursor& cursor, const VoiceOrder& voices, BarCounter& bars, Switches& switches, Attachments& attachments)
      : cursor_(cursor), voices_(voices), bars_(bars), switches_(switches), attachments_(attachments) {}

  /// With the cursor on a note's name or the "r" of a rest, which is `name`. `pair` is that which the note completes.
  void scan(char name, std::optional<music::Pair> pair);
  /// With the cursor on a "." or "," that stands apart from its note.
  music::Pair scan_pair_mark();

  void end_block() const;

 private:
  /// A note or rest, or a whole x-tuplet.
  struct Symbol {
    bool rest = false;
    bool whole_bar = false;
    bool multibar = false;
    bool doubled = false;
    bool in_forced_beam = false;
    bool octave_sign = false;
    bool tuplet = false;  // its members' shares are `tuplet_shares_`
    int digits = 0;
    int dots = 0;
    std::optional<music::Pair> completes;
    std::optional<music::Pair> begins;
    int duration = 0;
  };

  /// Reads the options of the note or rest that `symbol` starts, counts it and keeps it as the last.
  void scan_note(Symbol& symbol);
  bool repeats_whole_bar_rest() const;

  bool read_option(Symbol& symbol);
  void read_marking(Symbol& symbol);
  void read_digit(Symbol& symbol, char digit);
  void read_dots(Symbol& symbol);
  void read_sign(Symbol& symbol);
  void read_rest_option(Symbol& symbol) const;
  void read_multibar_rest(Symbol& symbol);
  void warn_about_octave() const;

  int duration_of(const Symbol& symbol);
  /// Into its bar, with the checks that its duration decides.
  void count_last();
  void check_multibar_rest_is_kept(const Symbol& symbol);

  Cursor& cursor_;
  const VoiceOrder& voices_;
  BarCounter& bars_;
  Switches& switches_;
  Attachments& attachments_;

  int duration_digit_ = 0;   // holds until another is given
  int duration_column_ = 0;  // where it was given
  Symbol last_;
  int awaited_rest_bars_ = 0;  // of a multibar rest that has not reached the top staff yet
  bool multibar_rest_broken_ = false;
  std::vector<music::TupletShare> tuplet_shares_;  // of the last x-tuplet
};

}  // namespace tov::scan
