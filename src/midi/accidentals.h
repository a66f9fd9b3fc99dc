// Which key a note head stands for: by the key signature, and by the accidentals that still hold in its voice.
#pragma once

#include <optional>
#include <vector>

#include "music/note.h"

namespace tov::midi {

/// What decides a pitch, apart from the notes themselves.
struct Tuning {
  int key_signature = 0;
  int transposition = 0;              // in levels
  bool relative_accidentals = false;  // they add to the key signature and do not replace it
};

/// `semitones` is the accidental that holds for the level, if one does.
int key_of(int level, std::optional<int> semitones, const Tuning& tuning);

/// An accidental holds to the end of its bar. A slur or tie carries it over the bar line, and there it holds for as
/// long as its level is repeated.
class Accidentals {
 public:
  /// The accidental that holds for the next head, in semitones.
  std::optional<int> read(const music::Head& head);
  /// After all heads of a note, and after a rest.
  void end_note();
  void end_bar(const music::Note& last);

 private:
  struct Altered {
    int level = 0;
    int semitones = 0;
  };

  static std::optional<int> latest(const std::vector<Altered>& list, int level);

  std::vector<Altered> in_bar_;
  std::vector<Altered> carried_;
  std::vector<Altered> carried_on_;  // to the next note
};

}  // namespace tov::midi
