// What the MIDI file of a few bars plays.
#pragma once

#include <span>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "support/midi_reader.h"
#include "support/piece.h"

namespace tov::test {

inline MidiReading played(const Piece& piece) { return read_midi(run_soundly(piece).midi); }

/// Music, and the notes of its top voice.
struct Performance {
  std::string music;
  std::vector<MidiNote> notes;
};

inline void expect_performances(std::span<const Performance> performances) {
  for (const auto& [music, notes] : performances) EXPECT_EQ(played({music}).voices.at(0).notes, notes) << music;
}

}  // namespace tov::test
