// A stretch of a beam that is opened and closed once: the whole beam, unless the user interrupts it with "]-[".
#pragma once

#include <cstdint>

#include "bar/bar.h"
#include "notation/beam_fit.h"

namespace tov::notation {

struct BeamSegment {
  enum class Form : std::uint8_t {
    drawn,
    taken_over,  // from the voice that opened it
    unbeamed,    // an x-tuplet of notes with their own stems and flags
    dissolved,   // its rests leave too little for a beam
  };

  Form form = Form::drawn;
  int start = 0;
  int first = 0;  // where it opens: a drawn beam waits for the rests at its start
  int last = -1;
  music::Stem stem = music::Stem::up;
  int number = 0;  // MusiXTeX's
  BeamLine line;   // from the place where it opens

  bool has_beam() const { return form == Form::drawn || form == Form::taken_over; }
  bool is_open_at(int note) const { return form != Form::dissolved && note >= first; }
};

/// The segment that starts at this note, still without its stem, number and line.
BeamSegment find_segment(const bar::BarVoice& voice, const bar::Beam& beam, int start, bool taken_over);

/// The first note from `start` to `last` that is no rest, or else `last + 1`.
int skip_rests(const bar::BarVoice& voice, int start, int last);

/// Whether the note has given half of its share of an x-tuplet to a dotted member before it.
bool follows_dotted_member(const bar::BarVoice& voice, int note);

}  // namespace tov::notation
