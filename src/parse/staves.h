// The staves that are printed: whose they are, their clefs and sizes, and how far their notes are transposed.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "music/clef.h"
#include "music/ensemble.h"
#include "scan/survey.h"

namespace tov::parse {

// Against a normal staff.
inline constexpr float small_size = 0.8F;
inline constexpr float tiny_size = 0.64F;

/// The instruments of the setup data are "players" here, since a movement may print any choice of them.
class Staves {
 public:
  explicit Staves(const scan::Survey& survey);

  const music::Ensemble& ensemble() const { return ensemble_; }
  int player_of(int instrument) const { return players_[instrument]; }
  /// The staff of the setup data that this one is.
  int original_staff(int staff) const { return original_staves_[staff]; }
  /// From now on these are the instruments, from the bottom up, with these staves. Their clefs must be set next.
  void print_only(std::vector<int> players, std::vector<int> original_staves);

  std::span<const music::Clef> clefs() const { return clefs_; }
  const music::Clef& clef_of(int staff) const { return clefs_[staff]; }
  void set_clef(int staff, const music::Clef& clef) { clefs_[staff] = clef; }
  /// A change to or from the octave treble clef also moves the notes.
  void change_clef(int staff, const music::Clef& clef);

  /// How many steps from the typed pitch a note is written, also once a coming clef has taken effect.
  int transposition(int staff, const std::optional<music::Clef>& coming_clef) const;
  void transpose(const std::vector<music::InstrumentKey>& keys);
  void transpose_all(int steps) { steps_.fill(steps); }

  /// Against a normal staff.
  float size_of(int instrument) const { return sizes_[player_of(instrument)]; }
  void set_size(int player, float size) { sizes_[player] = size; }

 private:
  const music::Ensemble& all_players_;
  music::Ensemble ensemble_;
  std::vector<int> players_;
  std::vector<int> original_staves_;
  std::array<music::Clef, music::max_voices> clefs_{};
  std::array<int, music::max_voices> steps_{};       // by which the instruments are transposed
  std::array<bool, music::max_voices> octave_up_{};  // the instrument's clef is the octave treble clef
  std::array<float, music::max_voices> sizes_{};     // of the players
};

}  // namespace tov::parse
