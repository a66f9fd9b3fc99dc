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
  float previous_tail = 0;  // what the note before sticks out to the right, in notehead widths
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

/// What a note sticks out to the right towards the next note of its bar, in notehead widths. `chord` is its shape, if
/// it has one.
float tail_towards_next(const bar::BarVoice& voice, int index, const notation::ChordShape* chord);

/// Whether a grace group stands between the note and the one before.
bool has_graces_in_front(const notation::Site& site);

/// Whether the note and the one before it are both plain, so that nothing of the one before, such as a grace group or
/// a stem change, reaches the note.
bool is_plain_after_plain(const notation::Site& site);

/// A plain note after a plain note is left to the ordinary spacing, however tight that is.
bool has_plain_front(const notation::Site& site, const Approach& approach);

Front measure_front(const notation::Site& site, const Approach& approach, const music::Style& style,
                    float notehead_points);

}  // namespace tov::score
