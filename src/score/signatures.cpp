/*
 * Turns clefs, keys and meters into TeX, either as strings for the caller to place or as lines
 * sent straight to the document. The clef state is set up from each block's voices and then
 * altered by single changes, so a block must have been started before a clef can change.
 */
#include "score/signatures.h"

#include "common/text.h"
#include "tex/instruments.h"
#include "tex/numbers.h"

namespace tov::score {
namespace {

/// The argument of \generalmeter; empty when there is nothing to print.
std::string meter_symbol(int numerator, int denominator) {
  if (denominator == 0) return "";
  if (numerator > 0) return concat("{\\meterfrac{", numerator, "}{", denominator, "}}");
  // The sign only selects the macro: -3 over 4 gives {\meterfracS{3}{4}}.
  if (numerator < 0) return concat("{\\meterfracS{", -numerator, "}{", denominator, "}}");
  // From here the numerator is 0, and the denominator alone picks the symbol.
  if (denominator <= 4) return concat("{\\meterN", tex::arg(denominator), '}');
  switch (denominator) {
    case 5: return "\\allabreve";
    case 6: return "\\meterC";
    case 7: return "\\meterIIIS";
    default: return "";
  }
}

}  // namespace

std::string clef_symbol(const music::Clef& clef) { return concat("\\tovclef", clef.digit, clef.symbol_height); }

std::string key_signature(int key) { return concat("\\generalsignature{", key, "}%"); }

void write_naturals_option(tex::Document& document, bool omit_naturals) {
  if (omit_naturals) document.line("\\ignorenats%");
}

void write_instrument_keys(tex::Document& document, std::span<const music::InstrumentKey> keys, tex::Section section) {
  for (const music::InstrumentKey& own : keys) {
    // Instruments are counted from 0 here but from 1 in TeX.
    document.line_in(section, "\\setsign", tex::arg(own.instrument + 1), tex::arg(own.key), '%');
  }
}

void write_meter(tex::Document& document, const music::Meter& meter, tex::Section section) {
  const std::string symbol = meter_symbol(meter.printed_numerator, meter.printed_denominator);
  if (!symbol.empty()) document.line_in(section, "\\generalmeter", symbol, '%');
}

void Clefs::start_block(const music::Block& block) {
  ensemble_ = block.ensemble;
  clefs_.resize(ensemble_.staves(), music::treble_clef);
  for (const music::Voice& voice : block.voices) {
    // The lower voice decides for its staff; an upper voice's opening clef is ignored.
    if (!voice.upper) clefs_[voice.staff] = voice.opening_clef;
  }
}

void Clefs::change(int staff, const music::Clef& clef) {
  // Must come first, since the setting below is built from the updated clefs.
  clefs_[staff] = clef;
  const int instrument = ensemble_.instrument_of(staff);
  document_.line(tex::clef_setting(ensemble_, instrument, clefs_), '%');
  if (clef.is_octave_treble()) document_.line(tex::octave_clef_setting(instrument));
}

}  // namespace tov::score
