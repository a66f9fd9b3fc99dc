// The note that is being written, and what its symbols need to know about where it stands.
#pragma once

#include <optional>

#include "bar/bar.h"
#include "notation/chord_shape.h"

namespace tov::notation {

/// In levels.
inline constexpr float stem_length = 6;

/// MusiXTeX's letter for the side of a stem or beam.
constexpr char side_letter(music::Stem stem) { return stem == music::Stem::up ? 'u' : 'l'; }

/// Levels that keep a note's marks clear of its beam.
struct BeamClearance {
  std::optional<int> dynamic_level;
  std::optional<int> ornament_level;
  const music::Head* ornament_head = nullptr;  // whose ornaments take that level
};

/// The beam that is open at a note.
struct OpenBeam {
  music::Stem stem = music::Stem::up;
  BeamClearance clearance;
};

/// The note is found once, as the writers ask for it many times over.
struct Site {
  Site(const bar::BarVoice& voice, int index, const ChordShape* chord = nullptr)
      : voice(voice), index(index), chord(chord), note_(&voice.notes[index]) {}

  const bar::BarVoice& voice;
  const int index;                    // fixed, as the note is found by it once
  const ChordShape* chord = nullptr;  // for the main note of a chord
  std::optional<OpenBeam> beam = std::nullopt;

  const music::Note& note() const { return *note_; }
  const bar::Place& place() const { return voice.places[index]; }
  int middle_line() const { return place().middle_line; }
  int bottom_line() const { return place().bottom_line(); }
  music::Stem stem() const { return beam ? beam->stem : voice.own_stem(index); }
  /// The grace group that follows the note before this one in the bar, or null.
  const music::GraceGroup* previous_graces() const {
    return index > 0 ? voice.notes[index - 1].graces_after() : nullptr;
  }
  /// Where the main note's head is drawn.
  int written_level() const { return chord != nullptr ? chord->main.level : note().level; }
  /// Where the note's head is typed, or where the rest stands.
  int head_level() const { return note().rest ? middle_line() + place().rest_raise : note().level; }

 private:
  const music::Note* note_;
};

}  // namespace tov::notation
