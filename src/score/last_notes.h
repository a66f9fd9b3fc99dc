// What a note trails behind it, and what the last notes of a bar therefore need from the bar line.
#pragma once

#include <optional>
#include <vector>

#include "bar/bar.h"
#include "bar/metrics.h"
#include "bar/room.h"
#include "common/numbers.h"
#include "notation/chord_shape.h"

namespace tov::score {

/// How far a note sticks out to the right of its head, in notehead widths.
namespace tail_noteheads {
inline constexpr float stem = 0.5F;
inline constexpr float flag_or_dot = 0.7F;
inline constexpr float shifted_head = 1;
}  // namespace tail_noteheads

/// What a bar's last notes need from the bar line that follows.
struct BarEnd {
  struct Tail {
    int staff = 0;
    bool upper_voice = false;
    float noteheads = 0;            // of room for a flag, dot or shifted head
    bool fills_last_block = false;  // the note lasts as long as the last gap
  };

  std::vector<Tail> tails;  // one for each voice
  bool needs_room = false;  // some tail or some grace group does
  bar::Room graces;         // the widest group after a last note that does not fit; else 0 points
  float last_gap = 0;
  float last_squeeze = 1;
  bool has_centred_rest = false;
};

/// The grace group that follows a voice's last note.
struct LastGraces {
  const music::GraceGroup* group = nullptr;
  float points = 0;                   // of its notes
  std::optional<bar::Room> overflow;  // all that it needs, when there is less up to the bar line

  /// A group that does not fit keeps close to its note, wherever the user wanted it.
  bool stands_at_bar_line() const { return group != nullptr && group->stands_far_after() && !overflow; }
};

inline bool is_shorter_than_quarter(float length) { return length < static_cast<float>(music::quarter) - tolerance; }

inline bool has_head_on_right(const music::Note& note, const notation::ChordShape* chord) {
  return chord != nullptr ? chord->has_head_on_right : note.head_shift == music::HeadShift::right;
}

/// The width of a grace group in notehead widths, with the accidentals of its notes from this one on.
float grace_noteheads(const music::GraceGroup& group, int first_accidental);

LastGraces last_graces(const bar::Bar& bar, const bar::BarVoice& voice, const bar::Metrics& metrics);

/// Adds what the voice's last note needs. `chord` is that note's shape, if it has one.
void add_last_note(BarEnd& end, const bar::Bar& bar, const bar::BarVoice& voice, const notation::ChordShape* chord,
                   const bar::Metrics& metrics);

}  // namespace tov::score
