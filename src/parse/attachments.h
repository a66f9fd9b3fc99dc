// The symbols that hang on a note, or wait for the next one. They may also stand between the notes of an x-tuplet.
#pragma once

#include "input/cursor.h"
#include "parse/dynamics.h"
#include "parse/figures.h"
#include "parse/literals.h"
#include "parse/ornaments.h"
#include "parse/slurs.h"
#include "parse/spaces.h"
#include "parse/voice_builder.h"
#include "scan/survey.h"
#include "tex/document.h"

namespace tov::parse {

class Attachments {
 public:
  Attachments(input::Cursor& cursor, VoiceBuilder& voice, const scan::Survey& survey, tex::Document& document);

  /// Reads the symbol whose first character has just been taken, if it is one of these, and returns whether it was.
  bool read(bool in_tuplet);

  /// Warns of all that still waits for a next note.
  void end_voice();

  Slurs& slurs() { return slurs_; }
  Ornaments& ornaments() { return ornaments_; }
  Spaces& spaces() { return spaces_; }

 private:
  input::Cursor& cursor_;
  VoiceBuilder& voice_;
  Slurs slurs_;
  Ornaments ornaments_;
  Dynamics dynamics_;
  Figures figures_;
  Spaces spaces_;
  Literals literals_;
};

}  // namespace tov::parse
