// Two-note tremolos. Their free strokes are a short beam of its own between the two stems.
#pragma once

#include <optional>
#include <string>

#include "notation/beam_segment.h"
#include "notation/site.h"
#include "tex/speller.h"

namespace tov::notation {

/// The index of the first note of the two-note tremolo that the note is in, if it is in one.
std::optional<int> first_of_tremolo(const Site& site);

/// A tremolo as seen from one of its two notes.
class TremoloNote {
 public:
  /// Nothing for a note that is not in a two-note tremolo.
  static std::optional<TremoloNote> at(const Site& site, const BeamSegment& segment);

  bool is_first() const { return site_.index == first_; }
  int strokes() const { return site_.voice.notes[first_].tuplet->tremolo->strokes; }
  /// Each note is drawn as lasting as long as the pair.
  int duration() const { return site_.voice.notes[first_ + 1].duration; }

  /// Before the first note.
  void append_strokes_start(std::string& text, int number) const;
  /// Before the second.
  void append_strokes_end(std::string& text, int number) const;

  void append_beamed(std::string& text, tex::Speller& speller) const;
  /// With a stem that reaches just beyond the strokes. What `text` holds from `note_start` on belongs to the note: for
  /// the second, the end of the strokes.
  void append_unbeamed(std::string& text, std::size_t note_start, tex::Speller& speller) const;

 private:
  TremoloNote(const Site& site, const BeamSegment& segment, int first)
      : site_(site), segment_(segment), first_(first) {}

  std::string stem_length_text() const;
  std::string dots_text(tex::Speller& speller) const;
  tex::Pitch spell(tex::Speller& speller) const { return speller.spell(site_.written_level(), site_.middle_line()); }

  const Site& site_;
  const BeamSegment& segment_;
  int first_;
};

}  // namespace tov::notation
