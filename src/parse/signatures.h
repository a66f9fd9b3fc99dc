// The commands that change the meter or the key, or transpose.
#pragma once

#include "input/bar_grid.h"
#include "input/cursor.h"
#include "midi/recorder.h"
#include "music/block.h"
#include "parse/staves.h"
#include "parse/voice_builder.h"
#include "scan/survey.h"

namespace tov::parse {

class Signatures {
 public:
  Signatures(input::Cursor& cursor, VoiceBuilder& voice, music::Block& block, input::BarGrid& grid, Staves& staves,
             const scan::Survey& survey, midi::Recorder* recorder)
      : cursor_(cursor),
        voice_(voice),
        block_(block),
        grid_(grid),
        staves_(staves),
        survey_(survey),
        recorder_(recorder) {}

  void read_meter();
  void read_key();
  /// Tells the block of the key change that its bottom voice carries.
  void end_block();

 private:
  void read_instrument_keys();
  void transpose(int steps, int key);
  void change_key(int key);

  input::Cursor& cursor_;
  VoiceBuilder& voice_;
  music::Block& block_;
  input::BarGrid& grid_;
  Staves& staves_;
  const scan::Survey& survey_;
  midi::Recorder* recorder_;
  int key_shift_ = 0;  // the sharps that a transposition adds to every key
};

}  // namespace tov::parse
