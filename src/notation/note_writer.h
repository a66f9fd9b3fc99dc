// Notes and rests outside a beam. The texts are handed back, to become a piece of the line or part of one.
#pragma once

#include <string>

#include "notation/figure_drops.h"
#include "notation/site.h"
#include "tex/document.h"
#include "tex/speller.h"

namespace tov::notation {

class NoteWriter {
 public:
  NoteWriter(tex::Document& document, tex::Speller& speller, FigureDrops& drops);

  /// The note or rest, drawn as lasting `duration` 64ths.
  std::string text(const Site& site, int duration);
  /// The strokes of a one-note tremolo.
  static std::string tremolo(const Site& site);
  /// A rest that fills its bar, in the form that is centred in it.
  static std::string centred_rest(const Site& site, bool fermata);
};

}  // namespace tov::notation
