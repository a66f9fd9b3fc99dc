/*
 * Keeps, for the staves now printed, their clefs and the transposition and size of their
 * instruments. The constructor starts with all players of the setup data; print_only then replaces
 * that choice, and player_of leads from a printed instrument back to its player.
 */
#include "parse/staves.h"

#include <utility>

#include "music/pitch.h"

namespace tov::parse {

// The full ensemble is held by reference, so the survey must outlive this object.
Staves::Staves(const scan::Survey& survey) : all_players_(survey.setup.ensemble), ensemble_(all_players_) {
  sizes_.fill(1);
  transpose(survey.opening_instrument_keys);
  for (int staff = 0; staff < ensemble_.staves(); ++staff) {
    clefs_[staff] = survey.setup.clef_of(staff);
    original_staves_.push_back(staff);
  }
  for (int instrument = 0; instrument < ensemble_.instruments(); ++instrument) {
    players_.push_back(instrument);
    octave_up_[instrument] = clefs_[ensemble_.first_staff_of(instrument)].is_octave_treble();
  }
}

void Staves::print_only(std::vector<int> players, std::vector<int> original_staves) {
  players_ = std::move(players);
  original_staves_ = std::move(original_staves);
  ensemble_ = {};
  for (const int player : players_) ensemble_.add_instrument(all_players_.staves_of(player));
}

void Staves::change_clef(int staff, const music::Clef& clef) {
  // The flag belongs to the whole instrument, so a change on one staff moves the notes of its
  // other staves too.
  octave_up_[ensemble_.instrument_of(staff)] = clef.is_octave_treble();
  set_clef(staff, clef);
}

int Staves::transposition(int staff, const std::optional<music::Clef>& coming_clef) const {
  const int instrument = ensemble_.instrument_of(staff);
  const bool octave_up = coming_clef ? coming_clef->is_octave_treble() : octave_up_[instrument];
  return steps_[instrument] + (octave_up ? music::steps_per_octave : 0);
}

// Steps are replaced, not added up, and instruments that are not listed keep theirs.
void Staves::transpose(const std::vector<music::InstrumentKey>& keys) {
  for (const music::InstrumentKey& key : keys) steps_[key.instrument] = key.steps;
}

}  // namespace tov::parse
