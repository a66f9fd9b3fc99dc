// Runs random valid pieces through the whole program, and compares what it prints and plays with what they mean.
//
// TOV_SEEDS=5000-9999 in the environment runs those seeds in place of the usual ones, and TOV_SEEDS=5000 that one.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <set>
#include <span>
#include <tuple>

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

/// What one voice of a staff must print in the whole piece.
struct Part {
  std::vector<std::vector<int>> chords;  // their levels
  std::vector<int> graces;
  bool has_graces_at_bar_line = false;

  void add(const std::vector<Note>& bar) {
    for (const Note& note : bar) {
      // A note without heads leaves an empty chord. compare_heads takes no printed head for it,
      // but counts it in the note numbers.
      chords.emplace_back();
      for (const Head& head : note.heads) chords.back().push_back(head.level);
      graces.insert(graces.end(), note.grace_levels.begin(), note.grace_levels.end());
    }
    // Reads the last note, so a bar must not be empty.
    has_graces_at_bar_line |= bar.back().has_late_graces;
  }
};

// Index 0 is the lower voice and 1 the upper. The bars of all blocks are joined in order, and a
// block without a second voice on this staff adds nothing to index 1.
std::array<Part, 2> parts_on(int staff, const Manuscript& manuscript) {
  std::array<Part, 2> parts;
  for (const Block& block : manuscript.blocks) {
    for (const Voice& voice : block.voices) {
      if (voice.staff != staff) continue;
      for (const std::vector<Note>& bar : voice.bars) parts[voice.upper ? 1 : 0].add(bar);
    }
  }
  return parts;
}

/// The heads of a chord may come in any order, because the two of a second can change places.
Fault compare_heads(const Part& part, std::span<const int> printed) {
  for (int number = 1; const std::vector<int>& chord : part.chords) {
    // Cut to what is left, so that a missing head at the end shows up as a difference in size
    // rather than a read past the end. The subspan below is reached only when enough heads were
    // there.
    const std::vector<int> found(printed.begin(), printed.begin() + std::min(count_of(chord), count_of(printed)));
    // The sizes are compared too, because a set drops duplicates: {4, 4} and {4} are equal as
    // sets.
    if (found.size() != chord.size() || std::set(found.begin(), found.end()) != std::set(chord.begin(), chord.end())) {
      return concat("note ", number, " is printed at ", PrintToString(found), ", not ", PrintToString(chord));
    }
    printed = printed.subspan(chord.size());
    ++number;
  }
  return printed.empty() ? Fault() : "too many heads are printed";
}

/// Grace notes at a bar line get a notes group of their own, which need not say whose they are.
Fault compare_graces(const std::array<Part, 2>& parts, std::array<std::vector<int>, 2> printed) {
  std::array expected = {parts[0].graces, parts[1].graces};
  if (parts[1].has_graces_at_bar_line) {
    // The tuples hold references, so the changes reach expected and printed, which is a copy made
    // for this. With {5} and {7} expected and {7, 5} and {} printed, both become {5, 7} and {},
    // and match.
    for (auto& [lower, upper] : {std::tie(expected[0], expected[1]), std::tie(printed[0], printed[1])}) {
      lower.insert(lower.end(), upper.begin(), upper.end());
      upper.clear();
      std::ranges::sort(lower);
    }
  }
  if (printed == expected) return std::nullopt;
  return concat("grace notes are printed at ", PrintToString(printed), ", not ", PrintToString(expected));
}

Fault check_tex(const Manuscript& manuscript, std::string_view tex) {
  const TexReading reading = read_tex(tex);
  if (!reading.faults.empty()) return "TeX file, " + reading.faults.front();
  // Must come before the loop, which counts the printed staves and uses the same index for the
  // manuscript's.
  if (reading.heads.size() != manuscript.instrument_of_staff.size()) return "the number of staves is wrong";
  for (int staff = 0; staff < count_of(reading.heads); ++staff) {
    const std::array<Part, 2> parts = parts_on(staff, manuscript);
    for (const int voice : {0, 1}) {
      const Fault fault = compare_heads(parts[voice], reading.heads[staff][voice]);
      if (fault) return concat("staff ", staff + 1, ", voice ", voice + 1, ": ", *fault);
    }
    if (const Fault fault = compare_graces(parts, reading.grace_heads[staff]))
      return concat("staff ", staff + 1, ": ", *fault);
  }
  return std::nullopt;
}

Fault check_midi(const Manuscript& manuscript, std::string_view midi) {
  // A piece that makes no MIDI must leave the output empty; anything there is a fault.
  if (!manuscript.makes_midi) return midi.empty() ? Fault() : "there should be no MIDI file";
  const MidiReading reading = read_midi(midi);
  if (!reading.faults.empty()) return "MIDI file, " + reading.faults.front();
  const std::vector<std::vector<MidiNote>> tracks = perform(manuscript);
  if (reading.voices.size() != tracks.size()) return "the number of tracks is wrong";
  for (int track = 0; track < count_of(tracks); ++track) {
    const std::vector<MidiNote>& played = reading.voices[track].notes;
    // Stops at the first difference or at the end of the shorter list. If 3 notes are played and 4
    // expected, with the first 3 alike, found is at its end while expected points to the fourth,
    // and the message says "no more".
    const auto [found, expected] = std::ranges::mismatch(played, tracks[track]);
    if (found == played.end() && expected == tracks[track].end()) continue;
    return concat("track ", track + 1, " plays ", found == played.end() ? "no more" : PrintToString(*found), ", not ",
                  expected == tracks[track].end() ? "nothing" : PrintToString(*expected));
  }
  return std::nullopt;
}

Fault check(const Manuscript& manuscript) {
  MemoryHost host;
  host.files = manuscript.files;
  host.variables["TOVMODDIR"] = "options/";
  const Outcome outcome = run_program({"piece"}, std::move(host));
  if (outcome.status != 0) return "the piece is refused:\n" + outcome.console;
  const Fault fault = check_tex(manuscript, outcome.tex);
  // The MIDI file is looked at only when the TeX file has no fault, so a seed reports one fault at
  // most.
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
  // Without a hyphen find returns npos, and npos + 1 wraps to 0, so the whole text is read again:
  // "5000" runs from 5000 to 5000. In "5000-9999" the stoi below stops at the hyphen and gives
  // 5000. Text without a number makes stoi throw.
  const int last = std::stoi(seeds.substr(seeds.find('-') + 1));
  for (int seed = std::stoi(seeds); seed <= last; ++seed) {
    const Manuscript manuscript = compose(seed);
    const Fault fault = check(manuscript);
    // ADD_FAILURE does not end the test, so the remaining seeds still run. The listing shows all
    // the files, to let the piece be run by hand.
    if (fault) ADD_FAILURE() << "Seed " << seed << ": " << *fault << '\n' << listing(manuscript);
  }
}

}  // namespace
}  // namespace tov::test::random
