/*
 * Reads what follows a line break and, where an "M" announces one, adds a movement to the block. A
 * new set of instruments is applied to the shared staves first, and the TeX settings for staves,
 * clefs and sizes are then written from those staves. Instrument names are worked out last, once
 * all options of the movement are known.
 */
#include "parse/movements.h"

#include <string>
#include <utility>
#include <vector>

#include "common/text.h"
#include "input/commands.h"
#include "parse/reading.h"
#include "tex/instruments.h"

namespace tov::parse {
namespace {

constexpr int last_resized_instrument = 9;  // counted from 1

}  // namespace

void Movements::read_line_break(music::Block& block) {
  // Systems are typed from 1 and kept from 0, so a 3 becomes 2.
  const int system = nearest(read_number(cursor_)) - 1;
  // The number after "P" is read just to get past it.
  if (cursor_.take_if('P')) read_number(cursor_);
  if (cursor_.take() != 'M') return;
  music::Movement movement = read_movement();
  movement.system = system;
  // The names of a later movement in the block wait for it, so as not to rename the instruments of the one before.
  if (block.movements.empty()) {
    for (const std::string& setting : movement.name_settings) document_.line(setting, '%');
    // These settings are in the document by now, so the movement must not keep them as still
    // waiting.
    movement.name_settings.clear();
  }
  block.movements.push_back(std::move(movement));
}

music::Movement Movements::read_movement() {
  music::Movement movement;
  // The last option to touch this wins: a set of instruments turns the names on, and an "r-" after
  // it turns them off again.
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
  // Has to follow the loop, since read_instruments may change which instruments there are to name.
  movement.name_settings = name_settings(names_shown);
  return movement;
}

void Movements::read_instruments() {
  const input::InstrumentSet set = input::read_instrument_set(cursor_, setup_.ensemble);
  // Has to be asked before print_only changes the ensemble.
  const bool had_one_staff = staves_.ensemble().staves() == 1;
  staves_.print_only(set.players, set.original_staves);
  for (int staff = 0; staff < count_of(set.clefs); ++staff) staves_.set_clef(staff, set.clefs[staff]);
  const music::Ensemble& ensemble = staves_.ensemble();
  // Written just when the number of staves moves to or from one: 1 to 3 gives \startrule, 3 to 1
  // gives \nostartrule, and 2 to 3 gives nothing.
  if (had_one_staff != (ensemble.staves() == 1)) document_.line(had_one_staff ? "\\startrule" : "\\nostartrule");
  for (int instrument = 0; instrument < ensemble.instruments(); ++instrument) {
    write_staves_of(instrument);
    write_size_of(instrument);
  }
  voice_.voice().opening_clef = staves_.clef_of(0);
  voice_.voice().original_staff = staves_.original_staff(0);
}

void Movements::write_staves_of(int instrument) {
  const music::Ensemble& ensemble = staves_.ensemble();
  document_.line(tex::staves_setting(ensemble, instrument), '%');
  document_.line(tex::clef_setting(ensemble, instrument, staves_.clefs()), '%');
}

void Movements::write_size_of(int instrument) {
  // The instrument counts from 0 here and from 1 in the limit, so index 8 is the last to get a
  // size.
  if (instrument + 1 > last_resized_instrument) return;
  const float size = staves_.size_of(instrument);
  const std::string_view name = size > small_size ? "normal" : size > tiny_size ? "small" : "tiny";
  document_.line("\\setsize", instrument + 1, '\\', name, "value%");
}

std::vector<std::string> Movements::name_settings(bool shown) const {
  std::vector<std::string> settings;
  for (int instrument = 0; instrument < staves_.ensemble().instruments(); ++instrument) {
    // Names are stored by player, while the settings go by place among the printed instruments, so
    // the index has to be translated.
    const std::string& name = setup_.instrument_names[staves_.player_of(instrument)];
    settings.push_back(shown ? tex::name_setting(instrument, name) : tex::no_name_setting(instrument));
  }
  return settings;
}

}  // namespace tov::parse
