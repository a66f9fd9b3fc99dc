// The second pass's reader: turns input that the first pass has accepted into blocks of notes.
#pragma once

#include <optional>

#include "common/reporter.h"
#include "input/line_store.h"
#include "midi/recorder.h"
#include "music/block.h"
#include "scan/survey.h"
#include "tex/document.h"

namespace tov::parse {

class Parser {
 public:
  /// Commands that are plain TeX go to the document as they are read. The recorder is null when no MIDI is wanted.
  Parser(const input::LineStore& store, const scan::Survey& survey, tex::Document& document, midi::Recorder* recorder,
         Reporter& reporter);

  /// None at the end of the input. A block may have no bars; those that it has are the survey's next ones, in every
  /// voice.
  std::optional<music::Block> next_block();
};

}  // namespace tov::parse
