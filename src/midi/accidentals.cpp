#include "midi/accidentals.h"

#include <array>

#include "common/numbers.h"

namespace tov::midi {
namespace {

constexpr int semitones_per_octave = 12;
constexpr int middle_c_key = 60;

struct Letter {
  int semitones;   // above C
  int sharp_from;  // the number of sharps from which on a key signature raises it
  int flat_from;
};

/// From C to B.
constexpr std::array<Letter, music::steps_per_octave> letters = {
    {{0, 2, 6}, {2, 4, 4}, {4, 6, 2}, {5, 1, 7}, {7, 3, 5}, {9, 5, 3}, {11, 7, 1}}};

int signature_semitones(const Letter& letter, int key) {
  if (key >= letter.sharp_from) return 1;
  return -key >= letter.flat_from ? -1 : 0;
}

}  // namespace

Signature signature_of(int key) {
  Signature signature;
  for (int step = 0; step < music::steps_per_octave; ++step) signature[step] = signature_semitones(letters[step], key);
  return signature;
}

int key_of(int level, std::optional<int> semitones, const Tuning& tuning) {
  const int steps = level + tuning.transposition - music::middle_c;
  const auto [octaves, step] = divide_down(steps, music::steps_per_octave);  // from the C at or below
  const int white_key = middle_c_key + octaves * semitones_per_octave + letters[step].semitones;
  if (semitones && !tuning.relative_accidentals) return white_key + *semitones;
  return white_key + tuning.signature[step] + semitones.value_or(0);
}

std::optional<int> Accidentals::read(const music::Head& head, const music::Note& note) {
  if (const std::optional<int> semitones = read_in_bar(head)) return semitones;
  for (const Carried& carried : carried_) {
    const music::SlurItem* end = note.end_of(carried.slur);
    if (carried.level == head.level && end != nullptr && end->level == head.level) {
      taking_.push_back({carried.level, carried.semitones});
      return carried.semitones;
    }
  }
  return std::nullopt;
}

void Accidentals::end_note() {
  taken_.clear();
  // Only a note to which accidentals are carried can take any.
  if (carried_.empty()) return;
  taken_.swap(taking_);
  carried_.clear();
}

/// A tied note that is tied on again carries its accidental further.
void Accidentals::end_bar(const music::Note& last) {
  for (const music::SlurItem& slur : last.slurs) {
    if (last.rest || !last.leaves_open(slur) || !slur.level) continue;
    std::optional<int> semitones = latest(in_bar_, *slur.level);
    if (!semitones) semitones = latest(taken_, *slur.level);
    if (semitones) carried_.push_back({{*slur.level, *semitones}, slur.id});
  }
  in_bar_.clear();
}

}  // namespace tov::midi
