#include "parse/staves.h"

#include <utility>

#include "music/pitch.h"

namespace tov::parse {

Staves::Staves(const scan::Survey& survey) : all_players_(survey.setup.ensemble), ensemble_(all_players_) {
  sizes_.fill(1);
  transpose(survey.opening_instrument_keys);
  for (int staff = 0; staff < ensemble_.staves(); ++staff) clefs_[staff] = survey.setup.clef_of(staff);
  for (int instrument = 0; instrument < ensemble_.instruments(); ++instrument) {
    players_.push_back(instrument);
    if (clefs_[ensemble_.first_staff_of(instrument)].is_octave_treble()) steps_[instrument] = music::steps_per_octave;
  }
}

void Staves::print_only(std::vector<int> players) {
  players_ = std::move(players);
  ensemble_ = {};
  for (const int player : players_) ensemble_.add_instrument(all_players_.staves_of(player));
}

void Staves::change_clef(int staff, const music::Clef& clef) {
  steps_[ensemble_.instrument_of(staff)] = transposition(staff, clef);
  set_clef(staff, clef);
}

int Staves::transposition(int staff, const std::optional<music::Clef>& coming_clef) const {
  const int steps = steps_[ensemble_.instrument_of(staff)];
  if (!coming_clef) return steps;
  if (coming_clef->is_octave_treble()) return music::steps_per_octave;
  return steps == music::steps_per_octave ? 0 : steps;
}

void Staves::transpose(const std::vector<music::InstrumentKey>& keys) {
  for (const music::InstrumentKey& key : keys) steps_[key.instrument] = key.steps;
}

}  // namespace tov::parse
