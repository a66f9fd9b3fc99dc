/*
 * Writes changes of key and meter in the form that their place demands: at the start of the piece,
 * within a line, at a line or page break, or at a new movement. A block's signatures are noted
 * first, then each bar picks up what changes there, and the method for the place writes it. Keys
 * of single instruments wait until a general key is written and go out with it.
 */
#include "score/signature_changes.h"

#include <utility>

#include "common/text.h"
#include "score/signatures.h"

namespace tov::score {
namespace {

/// Takes back the space that TeX leaves after a bar line or a signature.
constexpr std::string_view back_up = "\\addspace{-\\afterruleskip}";
/// A bar line that the new key follows closely.
constexpr std::string_view line_before_key = "\\xbar\\addspace{-\\afterruleskip}";

}  // namespace

void SignatureChanges::start_block(const music::Block& block) {
  meter_ = block.meter;
  // A block without bars leaves its change waiting, so a later block must not clear it.
  meter_waits_ = meter_waits_ || block.changes_meter;
  omit_naturals_ = block.style.omit_naturals;
  if (!block.instrument_keys.empty()) own_keys_ = block.instrument_keys;
}

void SignatureChanges::start_bar(const NextBar& bar) {
  key_ = bar.first_note().key_change;
  // The exchange hands the change to one bar, and the block's later bars find it gone.
  meter_changes_ = std::exchange(meter_waits_, false);
}

void SignatureChanges::start_piece() {
  if (meter_changes_) write_meter(document_, meter_);
  if (key_) {
    write_key("");
    write_naturals_option(document_, omit_naturals_);
  }
  if (show()) document_.line(change_in_place);
}

void SignatureChanges::draw_bar_line() {
  if (meter_changes_) write_meter(document_, meter_);
  if (!key_) {
    document_.line(meter_shows() ? "\\newtimes0%" : "\\xbar");
    return;
  }
  // With a new meter \xchangecontext stands for the bar line, so \xbar goes out just for a key
  // alone.
  write_key(meter_changes_ ? "" : line_before_key);
  write_naturals_option(document_, omit_naturals_);
  document_.line(meter_changes_ ? "\\xchangecontext%" : change_in_place);
}

void SignatureChanges::break_line() {
  if (key_) {
    break_line_with_key();
  } else if (meter_shows()) {
    break_line_with_meter();
  } else {
    document_.line("\\alaligne");
  }
}

void SignatureChanges::start_movement() {
  write_meter(document_, meter_);
  if (key_) {
    document_.line("\\generalsignature{", Padded{*key_, *key_ > 0 ? 1 : 2}, "}%");
    write_own_keys();
  }
  // Both are written by now; clearing them makes the break that follows a plain one.
  key_.reset();
  meter_changes_ = false;
}

void SignatureChanges::end_page() {
  if (meter_changes_) write_meter(document_, meter_);
  if (key_) {
    write_key(line_before_key);
    write_naturals_option(document_, omit_naturals_);
    document_.line("\\zchangecontext", back_up, "\\zstoppiece\\TOVbarnotrue%");
  } else if (meter_changes_) {
    document_.line("\\xchangecontext", back_up, "\\let\\bnat\\barnoadd%");
    document_.line("\\def\\barnoadd{\\let\\barnoadd\\bnat}\\zstoppiece%");
  } else {
    document_.line("\\stoppiece%");
  }
}

void SignatureChanges::start_page() {
  if (!meter_shows()) return;
  write_meter(document_, meter_);
  document_.line("\\newtimes2%");
}

void SignatureChanges::write_key(std::string_view before) {
  document_.line(before, key_signature(key_.value_or(0)));
  write_own_keys();
}

void SignatureChanges::write_own_keys() {
  write_instrument_keys(document_, own_keys_);
  // Cleared so that the next key change doesn't print them again.
  own_keys_.clear();
}

/// The old system ends with the new key and meter. The next repeats the key by itself, but must be given the meter.
void SignatureChanges::break_line_with_key() {
  write_key(line_before_key);
  // \xbar and \xchangecontext both stand at this one bar line, so one is taken off the count.
  document_.line("\\advance\\barno-1%");
  if (meter_changes_) write_meter(document_, meter_);
  write_naturals_option(document_, omit_naturals_);
  document_.line("\\xchangecontext", back_up, "\\zstoppiece\\TOVbarnotrue\\contpiece%");
  if (!meter_changes_) return;
  document_.line(back_up, '%');
  write_meter(document_, meter_);
  write_naturals_option(document_, omit_naturals_);
  document_.line("\\zchangecontext");
}

void SignatureChanges::break_line_with_meter() {
  write_meter(document_, meter_);
  // Counting is off until \zalaligne is done; then \bnat gives \barnoadd its meaning back.
  document_.line("\\let\\bnat\\barnoadd\\def\\barnoadd{\\empty}%");
  document_.line("\\xchangecontext", back_up, "\\zalaligne\\let\\barnoadd\\bnat");
  write_meter(document_, meter_);
  document_.line(back_up, "\\zchangecontext");
}

}  // namespace tov::score
