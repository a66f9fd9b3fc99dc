// The commands among the notes: keys, meters, bar symbols, voltas, page numbers and MIDI.
#pragma once

#include "scan/bar_counter.h"
#include "scan/checks.h"
#include "scan/survey.h"
#include "scan/voice_order.h"

namespace tov::scan {

/// Each command starts with the cursor on its letter.
class CommandScanner {
 public:
  CommandScanner(Cursor& cursor, const VoiceOrder& voices, BarCounter& bars, Survey& survey)
      : cursor_(cursor), voices_(voices), bars_(bars), survey_(survey) {}

  void scan_key();
  void scan_meter();
  void scan_bar_symbol();
  void scan_volta();
  void scan_page_number();
  void scan_minimum_gap();
  void scan_midi();

  /// Every voice that a staff has anywhere in the piece needs a MIDI channel.
  void check_midi_channels() const;
  void start_block();

 private:
  bool at_block_start() const { return voices_.in_bottom_voice() && !bars_.voice_has_notes(); }

  void read_instrument_keys();
  void transpose(int key);
  void change_key(int key);
  void warn_about_second_volta() const;

  Cursor& cursor_;
  const VoiceOrder& voices_;
  BarCounter& bars_;
  Survey& survey_;

  bool has_key_change_ = false;  // in this block
  bool has_volta_ = false;
};

}  // namespace tov::scan
