// Makes room for the symbols in front of each note of a spacing block, before the block is written.
#pragma once

#include <deque>
#include <span>
#include <vector>

#include "bar/bar.h"
#include "bar/extra_spaces.h"
#include "bar/metrics.h"
#include "common/reporter.h"
#include "music/block.h"
#include "notation/chord_shape.h"
#include "score/note_front.h"
#include "score/system_spacing.h"

namespace tov::score {

/// What has been settled for a note when its turn comes.
struct Clearance {
  const notation::ChordShape* chord = nullptr;  // for the main note of a chord
  Front front;
  const music::GraceGroup* previous_graces = nullptr;  // that follow the note before, in front of this one
  const music::GraceGroup* own_graces = nullptr;       // before the note
  bool changes_clef = false;                           // inside the bar
  bool big_accidental = false;
  bool plain_after_plain = false;  // the note and the one before it are both plain
};

class Clearances {
 public:
  /// `metrics` is kept up to date by its owner.
  Clearances(const bar::Metrics& metrics, SystemSpacing& spacing);

  void start_bar(const bar::Bar& bar, const music::Style& style);

  /// The blocks of a bar come in order. The later notes move by the room that is made.
  void make_room(bar::Bar& bar, const bar::SpacingBlock& block);

  const Clearance& of(int voice, int note) const { return voices_[voice][note]; }
  /// Those of the latest block, in order of time.
  std::span<const bar::ExtraSpace> extra_spaces() const { return spaces_.all(); }

 private:
  /// What the first note of a block brings to the notes that start with it.
  struct Opening {
    bool after_repeat = false;
    bool after_key_change = false;
  };

  static Opening opening_of(const bar::Bar& bar, const bar::SpacingBlock& block);
  void clear_note(const bar::Bar& bar, const bar::SpacingBlock& block, const Opening& opening,
                  const music::Slice& slice);
  float elemskips_before(const bar::Bar& bar, const notation::Site& site, const Approach& approach) const;
  void fit(Clearance& clearance, const notation::Site& site, float elemskips);

  const bar::Metrics& metrics_;
  SystemSpacing& spacing_;
  music::Style style_;
  std::vector<std::vector<Clearance>> voices_;  // for each note of the bar
  std::deque<notation::ChordShape> chords_;     // of the bar, where its clearances point
  bar::ExtraSpaces spaces_;
};

}  // namespace tov::score
