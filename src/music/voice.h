// One voice's share of an input block. Times are in 64ths from the start of the block.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "music/ensemble.h"
#include "music/note.h"

namespace tov::music {

/// A beam that the user asked for, with "[" and "]", a repeating pattern or a two-note tremolo.
struct ForcedBeam {
  enum class Side : std::uint8_t { automatic, up, down, flipped };

  int start = 0;
  int end = 0;
  Side side = Side::automatic;
  bool horizontal = false;
  std::optional<int> beams;  // for every note, whatever its duration
  int raise_levels = 0;
  std::optional<int> slope_change;
  int extra_beams = 0;  // opened and closed at once, which lifts the beam by their thickness
};

/// One stack of figured bass.
struct Figure {
  int time = 0;
  std::string text;  // from the top of the stack down
  int raise_levels = 0;
  int drop_change = 0;  // moves all later figures of the system
};

/// A staff's first or second voice. It keeps this from block to block, while its number may change.
struct StaffVoice {
  int staff = 0;
  bool upper = false;

  bool operator==(const StaffVoice&) const = default;
};

struct Voice {
  /// The first voices have their staves' numbers, and a block's second voices follow them.
  int number = 0;
  int staff = 0;
  int original_staff = 0;           // in the setup data, which a movement that leaves instruments out numbers otherwise
  bool shared = false;              // the staff has two voices in this block
  bool upper = false;               // this is the second of them
  Clef opening_clef = treble_clef;  // the staff's, before any change in this block
  float size = 1;                   // of the staff, against a normal one

  std::vector<Note> notes;
  std::vector<int> bar_ends;             // for each bar, the index after its last note
  std::vector<ForcedBeam> forced_beams;  // in order of time
  std::optional<int> figure_line;        // 0 or 1, for the two voices of a piece that may carry figures
  std::vector<Figure> figures;           // in the order typed
  bool all_plain = false;                // as read: no note carries more than its value, stem and beam
  bool draws_bar_lines = true;           // as read: a note has a repeat or a double bar typed with it

  std::span<const Note> notes_of_bar(int bar) const {
    const int first = bar == 0 ? 0 : bar_ends[bar - 1];
    return std::span(notes).subspan(first, bar_ends[bar] - first);
  }

  StaffVoice staff_voice() const { return {staff, upper}; }

  /// Rests of voices that share a staff keep out of each other's way, unless the user places them.
  int raise_of(const Rest& rest) const { return rest.raise_levels.value_or(!shared ? 0 : upper ? 2 : -4); }
};

/// Something for each staff's first and second voice. A second voice's number may change from block to block, so
/// what lasts from one block to the next is kept by its staff.
template <typename Value>
class PerVoice {
 public:
  explicit PerVoice(const Value& value = {}) { values_.fill(value); }

  Value& of(int staff, bool upper) { return values_[(2 * staff) + (upper ? 1 : 0)]; }
  Value& operator[](const Voice& voice) { return of(voice.staff, voice.upper); }

  auto begin() const { return values_.begin(); }
  auto end() const { return values_.end(); }

 private:
  std::array<Value, 2 * max_voices> values_;
};

}  // namespace tov::music
