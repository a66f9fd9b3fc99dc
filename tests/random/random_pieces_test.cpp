// Runs random valid pieces through the whole program, and compares what it prints and plays with what they mean.
//
// TOV_SEEDS=5000-9999 in the environment runs those seeds in place of the usual ones, and TOV_SEEDS=5000 that one.
#include <algorithm>
#include <cstdlib>
#include <set>
#include <span>

#include <gtest/gtest.h>

#include "common/numbers.h"
#include "common/text.h"
#include "random/manuscript.h"
#include "random/performance.h"
#include "support/midi_reader.h"
#include "support/piece.h"
#include "support/tex_reader.h"

namespace tov::test::random {
namespace {

using testing::PrintToString;
using Fault = std::optional<std::string>;

constexpr std::string_view usual_seeds = "1-200";

std::vector<const Note*> notes_of(const Manuscript& manuscript, int staff, bool upper) {
  std::vector<const Note*> notes;
  for (const Block& block : manuscript.blocks) {
    for (const Voice& voice : block.voices) {
      if (voice.staff != staff || voice.upper != upper) continue;
      for (const std::vector<Note>& bar : voice.bars) {
        for (const Note& note : bar) notes.push_back(&note);
      }
    }
  }
  return notes;
}

/// The heads of a chord may come in any order, because the two of a second can change places.
Fault compare_heads(std::span<const Note* const> notes, std::span<const int> printed) {
  for (int number = 1; const Note* note : notes) {
    std::set<int> expected;
    for (const Head& head : note->heads) expected.insert(head.level);
    const std::span<const int> chord = printed.first(std::min(note->heads.size(), printed.size()));
    const std::set<int> found(chord.begin(), chord.end());
    if (found != expected || chord.size() != note->heads.size()) {
      return concat("note ", number, " is printed at ", PrintToString(found), ", not ", PrintToString(expected));
    }
    printed = printed.subspan(chord.size());
    ++number;
  }
  return printed.empty() ? Fault() : "too many heads are printed";
}

Fault compare_graces(std::span<const Note* const> notes, const std::vector<int>& printed) {
  std::vector<int> expected;
  for (const Note* note : notes) expected.insert(expected.end(), note->grace_levels.begin(), note->grace_levels.end());
  if (printed == expected) return std::nullopt;
  return concat("grace notes are printed at ", PrintToString(printed), ", not ", PrintToString(expected));
}

Fault check_tex(const Manuscript& manuscript, std::string_view tex) {
  const TexReading reading = read_tex(tex);
  if (!reading.faults.empty()) return "TeX file, " + reading.faults.front();
  if (reading.heads.size() != manuscript.instrument_of_staff.size()) return "the number of staves is wrong";
  for (int staff = 0; staff < count_of(reading.heads); ++staff) {
    for (const int voice : {0, 1}) {
      const std::vector<const Note*> notes = notes_of(manuscript, staff, voice == 1);
      Fault fault = compare_heads(notes, reading.heads[staff][voice]);
      if (!fault) fault = compare_graces(notes, reading.grace_heads[staff][voice]);
      if (fault) return concat("staff ", staff + 1, ", voice ", voice + 1, ": ", *fault);
    }
  }
  return std::nullopt;
}

Fault check_midi(const Manuscript& manuscript, std::string_view midi) {
  if (!manuscript.makes_midi) return midi.empty() ? Fault() : "there should be no MIDI file";
  const MidiReading reading = read_midi(midi);
  if (!reading.faults.empty()) return "MIDI file, " + reading.faults.front();
  const std::vector<std::vector<MidiNote>> tracks = perform(manuscript);
  if (reading.voices.size() != tracks.size()) return "the number of tracks is wrong";
  for (int track = 0; track < count_of(tracks); ++track) {
    const std::vector<MidiNote>& played = reading.voices[track].notes;
    const auto [found, expected] = std::ranges::mismatch(played, tracks[track]);
    if (found == played.end() && expected == tracks[track].end()) continue;
    return concat("track ", track + 1, " plays ", found == played.end() ? "no more" : PrintToString(*found), ", not ",
                  expected == tracks[track].end() ? "nothing" : PrintToString(*expected));
  }
  return std::nullopt;
}

Fault check(const Manuscript& manuscript) {
  const Outcome outcome = run_program({"piece"}, [&] {
    MemoryHost host;
    host.files = manuscript.files;
    return host;
  }());
  if (outcome.status != 0) return "the piece is refused:\n" + outcome.console;
  const Fault fault = check_tex(manuscript, outcome.tex);
  return fault ? fault : check_midi(manuscript, outcome.midi);
}

std::string listing(const Manuscript& manuscript) {
  std::string text;
  for (const auto& [name, contents] : manuscript.files) append(text, "==== ", name, '\n', contents);
  return text;
}

TEST(RandomPieces, AreSoundAndHoldTheNotesThatWereTyped) {
  const char* chosen = std::getenv("TOV_SEEDS");
  const std::string seeds(chosen != nullptr ? chosen : usual_seeds);
  const int last = std::stoi(seeds.substr(seeds.find('-') + 1));
  for (int seed = std::stoi(seeds); seed <= last; ++seed) {
    const Manuscript manuscript = compose(seed);
    const Fault fault = check(manuscript);
    if (fault) ADD_FAILURE() << "Seed " << seed << ": " << *fault << '\n' << listing(manuscript);
  }
}

}  // namespace
}  // namespace tov::test::random
