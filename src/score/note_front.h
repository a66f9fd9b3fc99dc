// How much room is taken by all that stands between the head of a note and the head before it.
#pragma once

#include "music/block.h"
#include "notation/chord_shape.h"
#include "notation/site.h"

namespace tov::score {

/// The least room between two symbols, in notehead widths.
inline constexpr float least_gap_noteheads = 0.3F;

/// What comes just before a note, beyond what its voice tells.
struct Approach {
  const notation::ChordShape* previous_chord = nullptr;
  bool changes_clef = false;
  bool after_repeat = false;
  bool after_key_change = false;
  bool after_bar_line = false;

  bool after_previous_note() const { return !after_repeat && !after_key_change && !after_bar_line; }
};

/// In points.
struct Front {
  float width = 0;           // from head to head, apart from any accidental
  float accidental = 0;      // what that adds in its usual size...
  float big_accidental = 0;  // ...and in its big one

  // How far before the note these start.
  float own_graces = 0;
  float previous_graces = 0;  // that follow the note before
  float clef = 0;
};

/// Whether a grace group stands between the note and the one before.
bool has_graces_in_front(const notation::Site& site);

/// A plain note after a plain note is left to the ordinary spacing, however tight that is.
bool has_plain_front(const notation::Site& site, const Approach& approach);

Front measure_front(const notation::Site& site, const Approach& approach, const music::Style& style,
                    float notehead_points);

}  // namespace tov::score
