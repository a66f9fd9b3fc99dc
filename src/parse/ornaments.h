// The "o" symbol: ornaments, also those that repeat on every note, and breath marks and the segno.
#pragma once

#include <vector>

#include "input/cursor.h"
#include "parse/voice_builder.h"

namespace tov::parse {

class Ornaments {
 public:
  Ornaments(input::Cursor& cursor, VoiceBuilder& voice) : cursor_(cursor), voice_(voice) {}

  void read();
  /// Gives the head the ornaments that are being repeated.
  void repeat_on(music::Head& head);
  /// Repeats end with their voice.
  void end_voice() { repeated_.clear(); }
  void end_block() { last_trill_noteheads_ = default_trill_noteheads; }

 private:
  static constexpr float default_trill_noteheads = 1;

  void read_breath(bool caesura);
  void read_segno();
  void read_ornament(char letter);
  void read_ending(const music::Ornament& ornament);
  music::OrnamentKind read_kind(char letter);
  music::OrnamentKind read_editorial_accidental();
  void start_repeating();
  void stop_repeating();

  input::Cursor& cursor_;
  VoiceBuilder& voice_;
  std::vector<music::OrnamentKind> repeated_;             // in the voice that is being read
  float last_trill_noteheads_ = default_trill_noteheads;  // which a repeated trill takes
};

}  // namespace tov::parse
