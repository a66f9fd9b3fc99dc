// One note with everything that hangs on it. The symbols take no room and come first; the note itself moves TeX on.
#pragma once

#include <optional>
#include <string>

#include "bar/bar.h"
#include "bar/metrics.h"
#include "common/reporter.h"
#include "music/block.h"
#include "notation/beam_writer.h"
#include "notation/dynamic_writer.h"
#include "notation/figure_drops.h"
#include "notation/grace_writer.h"
#include "notation/head_writer.h"
#include "notation/note_writer.h"
#include "notation/reach.h"
#include "notation/site.h"
#include "notation/slur_numbers.h"
#include "notation/slur_writer.h"
#include "scan/survey.h"
#include "score/clearances.h"
#include "score/last_notes.h"
#include "tex/line.h"
#include "tex/speller.h"

namespace tov::score {

class SymbolWriter {
 public:
  /// `metrics` is kept up to date by its owner.
  SymbolWriter(tex::Line& line, const input::LineStore& store, const scan::Survey& survey, const bar::Metrics& metrics,
               notation::FigureDrops& drops, notation::Reach& reach, Reporter& reporter);

  /// The bar stays in place until its last note has been written.
  void start_bar(const music::Block& block, const bar::Bar& bar, bool starts_system);
  /// In each notes group, before the voice's first symbol.
  void start_voice(const bar::BarVoice& voice);

  /// The start of the user's shift, which also moves the figures that are written between this and the note.
  void start_shift(const music::Note& note);
  void write(const bar::BarVoice& voice, int index, const Clearance& clearance, const bar::SpacingBlock& block);
  /// The group after the voice's last note, when TeX has reached the end of the bar.
  void write_graces_at_bar_line(const bar::BarVoice& voice, const LastGraces& graces);

  notation::SlurWriter& slurs() { return slurs_; }
  notation::BeamWriter& beams() { return beams_; }

 private:
  void write_symbols_before_beam(const notation::Site& site, const Clearance& clearance);
  std::optional<int> write_symbols_at_head(const notation::Site& site, const Clearance& clearance);
  void write_symbols_after_note(const notation::Site& site);
  void write_clef(const music::Clef& clef, float points_before);
  void write_literal(const std::string& tex);
  void write_graces_before(const notation::Site& site, const Clearance& clearance);
  void write_stem_length(const notation::Site& site);
  void write_note(const notation::Site& site);
  void write_shift(float points);
  void write_graces_after(const notation::Site& site, const music::GraceGroup& group);
  void measure(const notation::Site& site, std::optional<int> slur_level);

  tex::Line& line_;
  const bar::Metrics& metrics_;
  notation::Reach& reach_;
  bool postscript_slurs_;
  const bar::Bar* bar_ = nullptr;
  int top_staff_ = 0;
  bool in_multibar_rest_ = false;
  bool in_centred_rest_ = false;  // the voice that is being written is one

  tex::Speller speller_;
  notation::SlurNumbers slur_numbers_;
  notation::NoteWriter notes_;
  notation::BeamWriter beams_;
  notation::HeadWriter heads_;
  notation::SlurWriter slurs_;
  notation::GraceWriter graces_;
  notation::DynamicWriter dynamics_;
};

}  // namespace tov::score
