// Notes and rests outside a beam. The texts are handed back, to become a piece of the line or part of one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/text.h"
#include "notation/figure_drops.h"
#include "notation/reach.h"
#include "notation/site.h"
#include "tex/document.h"
#include "tex/speller.h"

namespace tov::notation {

class NoteWriter {
 public:
  NoteWriter(tex::Document& document, tex::Speller& speller, FigureDrops& drops)
      : document_(document), speller_(speller), drops_(drops) {}

  /// Appends the note or rest, drawn as lasting `duration` 64ths.
  void append_text(std::string& text, const Site& site, int duration);
  /// The strokes of a one-note tremolo.
  static std::string tremolo(const Site& site);
  /// A rest that fills its bar, in the form that is centred in it, with the fermata over or under it if any.
  static std::string centred_rest(const Site& site, std::optional<music::OrnamentKind> fermata, Reach& reach);

 private:
  void lower_figures(const Site& site, music::Stem stem, int duration);

  tex::Document& document_;
  tex::Speller& speller_;
  FigureDrops& drops_;
};

/// The macro of a note with its own stem and flags, as yet without dots.
std::string_view note_macro(int duration, music::Stem stem);

/// What moves the rest that follows it up or down; nothing for 0.
std::string raise_by(int levels);

/// Opens a group that stands the width of a head to the left or right.
constexpr std::string_view shifted_group(music::HeadShift shift) {
  return shift == music::HeadShift::left ? "\\loff{" : "\\roff{";
}

/// What a dotted note's macro ends in. The "m" form makes room for a parenthesis between the head and its dot.
std::string_view dot_suffix(const music::Note& note);

/// The pitch after a note's macro; the "m" form takes the bare letter once more.
inline void append_pitch(std::string& text, tex::Pitch pitch, std::string_view dots) {
  append(text, pitch);
  if (dots != "m") return;
  if (pitch.octave_marks == 0) {
    append(text, '{', pitch.letter, '}');
  } else {
    text += pitch.letter;
  }
}

}  // namespace tov::notation
