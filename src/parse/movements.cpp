#include "parse/movements.h"

#include <string>
#include <utility>
#include <vector>

#include "common/text.h"
#include "parse/reading.h"
#include "tex/instruments.h"

namespace tov::parse {
namespace {

constexpr int last_resized_instrument = 9;  // counted from 1

}  // namespace

void Movements::read_line_break(music::Block& block) {
  const int system = nearest(read_number(cursor_)) - 1;
  if (cursor_.take_if('P')) read_number(cursor_);
  if (cursor_.take() != 'M') return;
  block.movement = read_movement();
  block.movement->system = system;
}

music::Movement Movements::read_movement() {
  music::Movement movement;
  bool names_shown = false;
  for (char option = cursor_.take(); option != ' '; option = cursor_.take()) {
    switch (option) {
      case '+': movement.gap_internotes = nearest(read_number(cursor_)); break;
      case 'i': movement.indentation = read_number(cursor_); break;
      case 'c': movement.continue_bar_numbers = true; break;
      case 'r': names_shown = cursor_.take() == '+'; break;
      default: read_instruments(); names_shown = true;
    }
  }
  write_names(names_shown);
  return movement;
}

void Movements::read_instruments() {
  std::vector<int> players(read_instrument_number());
  for (int& player : players) player = read_instrument_number() - 1;

  const bool had_one_staff = staves_.ensemble().staves() == 1;
  staves_.print_only(std::move(players));
  const music::Ensemble& ensemble = staves_.ensemble();
  if (had_one_staff != (ensemble.staves() == 1)) document_.line(had_one_staff ? "\\startrule" : "\\nostartrule");
  for (int instrument = 0; instrument < ensemble.instruments(); ++instrument) {
    read_clefs_of(instrument);
    write_size_of(instrument);
  }
  voice_.voice().opening_clef = staves_.clef_of(0);
}

/// One digit, or a colon and two. Also for the number of instruments.
int Movements::read_instrument_number() {
  const int tens = cursor_.take_if(':') ? digit_value(cursor_.take()) : 0;
  return 10 * tens + digit_value(cursor_.take());
}

void Movements::read_clefs_of(int instrument) {
  const music::Ensemble& ensemble = staves_.ensemble();
  const int first_staff = ensemble.first_staff_of(instrument);
  for (int staff = first_staff; staff < first_staff + ensemble.staves_of(instrument); ++staff) {
    staves_.set_clef(staff, music::clef_named(cursor_.take()).value_or(music::treble_clef));
  }
  document_.line(tex::staves_setting(ensemble, instrument), '%');
  document_.line(tex::clef_setting(ensemble, instrument, staves_.clefs()), '%');
}

void Movements::write_size_of(int instrument) {
  if (instrument + 1 > last_resized_instrument) return;
  const float size = staves_.size_of(instrument);
  const std::string_view value = size > 0.9F ? "\\normalvalue" : size > 0.7F ? "\\smallvalue" : "\\tinyvalue";
  document_.line("\\setsize", instrument + 1, value, '%');
}

void Movements::write_names(bool shown) {
  for (int instrument = 0; instrument < staves_.ensemble().instruments(); ++instrument) {
    const std::string& name = setup_.instrument_names[staves_.player_of(instrument)];
    document_.line(shown ? tex::name_setting(instrument, name) : tex::no_name_setting(instrument), '%');
  }
}

}  // namespace tov::parse
