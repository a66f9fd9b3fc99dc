#include "midi/tone_reader.h"

#include <algorithm>

#include "common/numbers.h"

namespace tov::midi {

std::span<Tone> ToneReader::read_note(const music::Note& note, const Tuning& tuning) {
  if (note.plain) {
    // It has no chord notes, and no slur or tie ends on it or leaves it.
    tones_.front() = {key_of(note.level, accidentals_.read_in_bar(note), tuning), false};
    end_without_open_slurs();
    return std::span(tones_).first(1);
  }
  tones_.resize(1);
  // The main note is read last, so that its accidental does not alter a chord note on the same level.
  for (const music::Head& head : note.chord_notes) tones_.push_back(tone_of(head, note, tuning));
  tones_.front() = tone_of(note, note, tuning);
  accidentals_.end_note();
  open_slurs(note);
  return tones_;
}

/// No slur joins notes that a rest parts.
void ToneReader::read_rest() { end_without_open_slurs(); }

void ToneReader::fall_silent() { end_without_open_slurs(); }

void ToneReader::end_without_open_slurs() {
  accidentals_.end_note();
  open_slurs_.clear();
}

Tone ToneReader::tone_of(const music::Head& head, const music::Note& note, const Tuning& tuning) {
  const int key = key_of(head.level, accidentals_.read(head, note), tuning);
  const std::optional<int> tied_key = key_tied_to(head, note);
  if (!tied_key) return {key, false};
  // A tied note keeps its pitch, even where the key signature changes.
  if (!head.accidental.present()) return {*tied_key, true};
  // Only a chord note may restate its accidental, and only where the main note has none.
  return {key, key == *tied_key && !note.accidental.present()};
}

std::optional<int> ToneReader::key_tied_to(const music::Head& head, const music::Note& note) const {
  for (const OpenSlur& slur : open_slurs_) {
    const music::SlurItem* end = note.end_of(slur.id);
    if (slur.level == head.level && end != nullptr && end->level == head.level) return slur.key;
  }
  return std::nullopt;
}

void ToneReader::open_slurs(const music::Note& note) {
  open_slurs_.clear();
  for (const music::SlurItem& slur : note.slurs) {
    if (!note.leaves_open(slur)) continue;
    for (int head = 0; head < count_of(tones_); ++head) {
      if (head_of(note, head).level == slur.level) open_slurs_.push_back({slur.id, *slur.level, tones_[head].key});
    }
  }
}

}  // namespace tov::midi
