// Which key a note head stands for: by the key signature, and by the accidentals that still hold in its voice.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "music/note.h"

namespace tov::midi {

/// What a key signature adds to each letter from C to B, in semitones.
using Signature = std::array<int, music::steps_per_octave>;

/// Of the key with so many sharps, or flats where it is negative.
Signature signature_of(int key);

/// What decides a pitch, apart from the notes themselves.
struct Tuning {
  Signature signature{};
  int transposition = 0;              // in levels
  bool relative_accidentals = false;  // they add to the key signature and do not replace it
};

/// `semitones` is the accidental that holds for the level, if one does.
int key_of(int level, std::optional<int> semitones, const Tuning& tuning);

/// An accidental holds to the end of its bar. A tie carries it over the bar line, to the tied note alone.
class Accidentals {
 public:
  /// The accidental that holds for the next head of the note, in semitones.
  std::optional<int> read(const music::Head& head, const music::Note& note);
  /// The same for a head that no slur ends on, so that nothing is carried over to it.
  std::optional<int> read_in_bar(const music::Head& head) {
    if (head.accidental.present()) in_bar_.push_back({head.level, music::semitones(head.accidental.alteration)});
    return latest(in_bar_, head.level);
  }
  /// After all heads of a note, and after a rest.
  void end_note();
  void end_bar(const music::Note& last);

 private:
  struct Altered {
    int level = 0;
    int semitones = 0;
  };

  /// Over the bar line, by the slur that leaves the last note on its level.
  struct Carried : Altered {
    char slur = music::SlurItem::unnamed;
  };

  static std::optional<int> latest(const std::vector<Altered>& list, int level) {
    for (auto altered = list.rbegin(); altered != list.rend(); ++altered) {
      if (altered->level == level) return altered->semitones;
    }
    return std::nullopt;
  }

  std::vector<Altered> in_bar_;
  std::vector<Carried> carried_;  // to the next note
  std::vector<Altered> taking_;   // from those, by the note that is read
  std::vector<Altered> taken_;    // by the note before
};

}  // namespace tov::midi
