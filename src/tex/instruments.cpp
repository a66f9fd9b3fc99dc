/*
 * Builds the MusiXTeX commands that set up one instrument, each returned as a string for the
 * caller to place. The index counts from 0 but TeX counts from 1, so each function adds 1.
 */
#include "tex/instruments.h"

#include "common/text.h"
#include "tex/numbers.h"

namespace tov::tex {

std::string staves_setting(const music::Ensemble& ensemble, int instrument) {
  return concat("\\setstaffs", arg(instrument + 1), arg(ensemble.staves_of(instrument)));
}

std::string clef_setting(const music::Ensemble& ensemble, int instrument, std::span<const music::Clef> clefs) {
  std::string digits;
  // `clefs` must reach at least to this instrument's last staff, since `subspan` past the end is
  // undefined.
  for (const music::Clef& clef : clefs.subspan(ensemble.first_staff_of(instrument), ensemble.staves_of(instrument))) {
    append(digits, clef.tex_number);
  }
  // Several digits need braces to be read as one argument.
  return concat("\\setclef", arg(instrument + 1), digits.size() == 1 ? digits : concat('{', digits, '}'));
}

std::string octave_clef_setting(int instrument) {
  return concat("\\settrebleclefsymbol", arg(instrument + 1), "\\treblelowoct%");
}

std::string name_setting(int instrument, std::string_view name) {
  return concat("\\setname", arg(instrument + 1), '{', name.empty() ? " " : name, '}');
}

std::string no_name_setting(int instrument) { return concat("\\setname", arg(instrument + 1), "{}"); }

}  // namespace tov::tex
