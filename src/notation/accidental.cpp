/*
 * Spells one accidental as a TeX macro with its pitch, and wraps it in an offset when it is
 * shifted.
 */
#include "notation/accidental.h"

#include <cstdlib>

#include "common/numbers.h"
#include "common/text.h"
#include "tex/numbers.h"

namespace tov::notation {

std::string accidental_text(const music::Accidental& accidental, tex::Pitch pitch, int shift_twentieths, bool big) {
  std::string text = concat('\\', big ? "big" : "", accidental.cautionary ? "c" : "",
                            accidental_name(accidental.alteration), pitch.padded());
  if (shift_twentieths == 0) return text;
  // The macro's name gives the side, so -10 twentieths become a \loffset of half a notehead.
  const float noteheads = from_twentieths(std::abs(shift_twentieths));
  return concat(shift_twentieths < 0 ? "\\loffset{" : "\\roffset{", tex::fixed(noteheads, 2), "}{", text, '}');
}

}  // namespace tov::notation
