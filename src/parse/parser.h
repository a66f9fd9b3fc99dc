// The second pass's reader: turns input that the first pass has accepted into blocks of notes.
#pragma once

#include <optional>

#include "common/reporter.h"
#include "input/bar_grid.h"
#include "input/cursor.h"
#include "input/line_store.h"
#include "midi/recorder.h"
#include "music/block.h"
#include "parse/attachments.h"
#include "parse/bar_lines.h"
#include "parse/forced_beams.h"
#include "parse/movements.h"
#include "parse/note_reader.h"
#include "parse/options.h"
#include "parse/signatures.h"
#include "parse/staves.h"
#include "parse/texts.h"
#include "parse/voice_builder.h"
#include "scan/survey.h"
#include "tex/document.h"

namespace tov::parse {

class Parser {
 public:
  /// Commands that are plain TeX go to the document as they are read. The recorder is null when no MIDI is wanted.
  Parser(const input::LineStore& store, const scan::Survey& survey, tex::Document& document, midi::Recorder* recorder,
         Reporter& reporter);
  Parser(const Parser&) = delete;
  Parser& operator=(const Parser&) = delete;

  /// None at the end of the input. A block may have no bars; those that it has are the survey's next ones, in every
  /// voice.
  std::optional<music::Block> next_block();
  /// Takes back a block that is done with, whose room the next blocks fill.
  void reuse(music::Block&& block) { voice_.reuse(std::move(block.voices)); }

 private:
  void start_voice(int staff, bool upper);
  bool read_voice();
  void read_symbol(char symbol);
  void read_command(char letter);
  void read_comment();
  void require_block_start() const;
  void end_voice();
  music::Block end_block();

  const scan::Survey& survey_;
  tex::Document& document_;
  midi::Recorder* recorder_;

  // What is being read and built.
  input::Cursor cursor_;
  music::Block block_;
  input::BarGrid grid_;
  Staves staves_;
  VoiceBuilder voice_;

  // The readers of the symbols, each with what it must remember.
  ForcedBeams beams_;
  Attachments attachments_;
  NoteReader notes_;
  BarLines bar_lines_;
  Signatures signatures_;
  Texts texts_;
  Movements movements_;
  Options options_;
};

}  // namespace tov::parse
