// Reads the notes of one voice as a player does: which keys they sound, and which of those are tied over.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "common/numbers.h"
#include "midi/accidentals.h"
#include "midi/channel.h"
#include "music/note.h"

namespace tov::midi {

/// The main note is head 0, and its chord notes follow.
inline const music::Head& head_of(const music::Note& note, int index) {
  return index == 0 ? note : note.chord_notes[index - 1];
}

class ToneReader {
 public:
  /// One tone for each head. They are valid until the next call.
  std::span<Tone> read_note(const music::Note& note, const Tuning& tuning);
  void read_rest();
  /// For a voice that is left out of a block.
  void fall_silent();
  void end_bar(const music::Note& last) { accidentals_.end_bar(last); }

 private:
  /// A slur or tie from the last note, labelled or not, which holds the key if it ends on the same level of the next.
  struct OpenSlur {
    char id = music::SlurItem::unnamed;
    int level = 0;
    int key = 0;
  };

  /// After a note or rest from which no slur goes on, so that nothing is tied to the next.
  void end_without_open_slurs();
  Tone tone_of(const music::Head& head, const music::Note& note, const Tuning& tuning);
  std::optional<int> key_tied_to(const music::Head& head, const music::Note& note) const;
  void open_slurs(const music::Note& note);

  Accidentals accidentals_;
  std::vector<OpenSlur> open_slurs_;
  std::vector<Tone> tones_ = std::vector<Tone>(1);  // never empty: a plain note reads its tone into the first
};

/// Ends the accidentals of a voice at each bar line drawn inside a bar, as the bar line at its end does.
class BarLineCrossing {
 public:
  /// In 64ths from the start of the bar, in order of time.
  explicit BarLineCrossing(std::span<const float> lines) : lines_(lines) {}

  /// Before the voice's note that starts at `time`, within the bar.
  void reach(float time, ToneReader& reader) {
    bool crossed = false;
    while (!lines_.empty() && time + tolerance > lines_.front()) {
      lines_ = lines_.subspan(1);
      crossed = true;
    }
    if (crossed && last_ != nullptr) reader.end_bar(*last_);
  }
  void pass(const music::Note& note) { last_ = &note; }

 private:
  std::span<const float> lines_;
  const music::Note* last_ = nullptr;
};

}  // namespace tov::midi
