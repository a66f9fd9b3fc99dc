// The macros that open and close a beam, and that add and end its further beams and hooks from note to note.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "bar/bar.h"
#include "notation/beam_segment.h"
#include "tex/document.h"
#include "tex/speller.h"

namespace tov::notation {

/// The macro that ends a beam, kept until it goes out together with the last note's head.
struct ClosingMacro {
  std::array<char, 8> text{};  // \tbu{23}
  std::size_t size = 0;

  std::string_view view() const { return {text.data(), size}; }
};

/// Appends the macros of one segment to a text.
class BeamMacros {
 public:
  BeamMacros(std::string& text, tex::Document& document, const bar::BarVoice& voice, const BeamSegment& segment)
      : text_(text), document_(document), voice_(voice), segment_(segment) {}

  /// The extra beams end at once; they only lift the others.
  void open(int beams, int extra_beams, tex::Pitch pitch);
  /// What makes the note, or a rest that ends the segment, carry its own number of beams.
  void adapt_to(int note);
  ClosingMacro closing() const;

 private:
  enum class Kind : char { open = 'i', begin = 'n', end = 't', right_hook = 'r' };

  /// With the number of beams that go on to the right.
  void adapt_to_inner(int note, int right);
  void adapt_to_last(int note);

  int beams_of(int note) const;
  int neighbour(int note, int step) const;
  int beams_to_right(int note) const;

  void append_opening(int beams, tex::Pitch pitch);
  /// Writes the macro in the manner of `std::to_chars`, at a place that has `room_for_macro` characters.
  char* write(char* first, Kind kind, int beams);
  char side() const;
  char* write_number(char* first) const;
  void add(Kind kind, int beams);
  void add_down_to(Kind kind, int beams, int remaining);

  std::string& text_;
  tex::Document& document_;
  const bar::BarVoice& voice_;
  const BeamSegment& segment_;
};

}  // namespace tov::notation
