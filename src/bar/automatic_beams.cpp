#include "bar/automatic_beams.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "bar/bar.h"
#include "common/numbers.h"

namespace tov::bar {
namespace {

using music::Note;
using Slots = std::uint64_t;  // one bit each

constexpr int slot_length = 2;  // in 64ths
constexpr int max_slots = 48;
constexpr int max_items = 48;
constexpr int quarter_slots = music::quarter / slot_length;

constexpr Slots slot(int index) { return Slots{1} << index; }
constexpr Slots slots_from(int first, int last) { return (slot(last) << 1) - slot(first); }

struct Pattern {
  constexpr Pattern(int first, int last, bool eighths_only = false)
      : first(first), last(last), eighths_only(eighths_only), slots(slots_from(first, last)) {}

  int first;
  int last;
  bool eighths_only;
  Slots slots;
};

constexpr bool eighths = true;

// clang-format off
constexpr Pattern half_note_patterns[] = {
    {0, 15, eighths}, {0, 11, eighths}, {4, 15, eighths},
    {0, 7}, {8, 15},
    {0, 5}, {2, 7}, {8, 13}, {10, 15},
    {0, 3}, {4, 7}, {8, 11}, {12, 15},
    {0, 2}, {1, 3}, {4, 6}, {5, 7}, {8, 10}, {9, 11}, {12, 14}, {13, 15},
    {0, 1}, {2, 3}, {4, 5}, {6, 7}, {8, 9}, {10, 11}, {12, 13}, {14, 15},
};

constexpr Pattern dotted_half_patterns[] = {
    {0, 23, eighths}, {0, 15, eighths}, {8, 23, eighths},
    {0, 11, eighths}, {4, 15, eighths}, {8, 19, eighths}, {12, 23, eighths},
    {0, 7}, {8, 15}, {16, 23},
    {0, 5}, {2, 7}, {8, 13}, {10, 15}, {16, 21}, {18, 23},
    {0, 3}, {2, 5}, {4, 7}, {8, 11}, {10, 13}, {12, 15}, {16, 19}, {18, 21}, {20, 23},
    {0, 2}, {1, 3}, {4, 6}, {5, 7}, {8, 10}, {9, 11}, {12, 14}, {13, 15}, {16, 18}, {17, 19}, {20, 22}, {21, 23},
    {0, 1}, {2, 3}, {4, 5}, {6, 7}, {8, 9}, {10, 11}, {12, 13}, {14, 15}, {16, 17}, {18, 19}, {20, 21}, {22, 23},
};

constexpr Pattern dotted_quarter_patterns[] = {
    {0, 11},
    {0, 7}, {4, 11},
    {0, 3}, {4, 7}, {8, 11},
    {0, 1}, {2, 3}, {4, 5}, {6, 7}, {8, 9}, {10, 11},
};
// clang-format on

/// A note, a whole x-tuplet, or a 64th together with the neighbour that makes it fill whole slots.
struct Item {
  int note;
  int last_note;  // that has joined it
  int start;
  int duration;
  bool beamable;
  bool has_partner;  // the item before or after it is beamable too
};

struct Beaming {
  std::span<const Pattern> patterns;
  int parts;
};

Beaming beaming_of(const music::Meter& meter) {
  if (meter.beat_code == 2) return {half_note_patterns, meter.beats};
  if (meter.beat_code != 4) return {dotted_quarter_patterns, std::max(1, meter.beats / 3)};
  if (meter.beats % 3 == 0) return {dotted_half_patterns, meter.beats / 3};
  return {half_note_patterns, std::max(1, meter.beats / 2)};
}

/// The beamable items of one part of the bar at a time.
class Part {
 public:
  Part(const BarVoice& voice, int start) : voice_(voice), start_(start), beam_(voice.beams.begin()) {}

  /// Forgets the items of the part before.
  void start_at(int start) {
    start_ = start;
    starts_ = ends_ = free_ = 0;
  }

  /// False if the item does not lie within the slots. Items come in order.
  bool add(const Item& item) {
    const int first = (item.start - start_) / slot_length;
    const int last = (item.start + item.duration - slot_length - start_) / slot_length;
    if (first < 0 || last < 0 || first >= max_slots || last >= max_slots) return false;
    if (is_beamed(item)) return true;
    starting_[first] = ending_[last] = item.note;
    starts_ |= slot(first);
    ends_ |= slot(last);
    free_ |= slots_from(first, last);
    return true;
  }

  void find_groups(std::span<const Pattern> patterns, std::vector<NoteRange>& groups) {
    for (const Pattern& pattern : patterns) {
      if (free_ == 0) return;
      if (!fits(pattern)) continue;
      const std::optional<int> last_slot = usable_end(pattern);
      if (!last_slot) continue;
      groups.push_back({starting_[pattern.first], last_note(*last_slot)});
      free_ &= ~slots_from(pattern.first, *last_slot);
    }
  }

 private:
  static bool has(Slots slots, int index) { return (slots & slot(index)) != 0; }

  /// Whether a beam of the voice holds one of the item's notes.
  bool is_beamed(const Item& item) {
    while (beam_ != voice_.beams.end() && beam_->last < item.note) ++beam_;
    return beam_ != voice_.beams.end() && beam_->first <= item.last_note;
  }

  bool fits(const Pattern& pattern) const {
    return (pattern.slots & ~free_) == 0 && has(starts_, pattern.first) && has(ends_, pattern.last) &&
           starting_[pattern.first] != ending_[pattern.last];
  }

  /// Two quarters' worth of notes that are not all eighths still give their first quarter, if a note ends with it.
  std::optional<int> usable_end(const Pattern& pattern) const {
    const int first = starting_[pattern.first];
    const auto notes = voice_.notes.subspan(first, ending_[pattern.last] - first + 1);
    const auto is_eighth = [](const Note& note) { return note.duration == music::eighth; };
    if (!pattern.eighths_only || std::ranges::all_of(notes, is_eighth)) return pattern.last;
    if (pattern.last - pattern.first + 1 != 2 * quarter_slots) return std::nullopt;
    const int quarter_end = pattern.first + quarter_slots - 1;
    int sum = 0;
    for (const Note& note : notes) {
      sum += note.duration;
      if (sum == music::quarter && has(ends_, quarter_end)) return quarter_end;
    }
    return std::nullopt;
  }

  /// A group that would end on an odd 64th takes in the next note.
  int last_note(int slot) const {
    const int note = ending_[slot];
    const bool ends_oddly = is_odd(nearest(voice_.places[note].time) + voice_.notes[note].duration);
    return ends_oddly && note + 1 < count_of(voice_.notes) ? note + 1 : note;
  }

  const BarVoice& voice_;
  int start_;
  std::vector<Beam>::const_iterator beam_;  // the first that does not end before the item
  Slots starts_ = 0;
  Slots ends_ = 0;
  Slots free_ = 0;
  std::array<int, max_slots> starting_;  // the note of each slot in `starts_`
  std::array<int, max_slots> ending_;    // and in `ends_`
};

/// Each part finds its groups once the items have gone past it.
class Parts {
 public:
  Parts(const BarVoice& voice, int bar_length, const music::Meter& meter, std::vector<NoteRange>& groups)
      : beaming_(beaming_of(meter)),
        length_(bar_length / beaming_.parts),
        end_(length_),
        part_(voice, 0),
        groups_(groups) {}

  /// False once no later item can join a group. Items come in order.
  bool add(const Item& item) {
    const int count = items_++;
    if (!item.has_partner) return true;
    while (item.start + item.duration - slot_length >= end_) {
      part_.find_groups(beaming_.patterns, groups_);
      if (++index_ == beaming_.parts) return false;
      part_.start_at(end_);
      end_ += length_;
    }
    // A short note that straddles two parts leaves the rest of the bar to the user.
    return count < max_items && part_.add(item);
  }

  void end() { part_.find_groups(beaming_.patterns, groups_); }

 private:
  Beaming beaming_;
  int length_;
  int end_;  // of the part that takes the items
  Part part_;
  int index_ = 0;  // of that part
  int items_ = 0;  // that have come so far
  std::vector<NoteRange>& groups_;
};

/// Hands each item on once the next one has shown whether it is a partner.
void find_items(std::span<const Note> notes, Parts& parts) {
  Item item{};
  bool has_item = false;
  int time = 0;
  bool takes_next = false;
  for (int index = 0; index < count_of(notes); ++index) {
    const Note& note = notes[index];
    if (note.duration == 0) continue;
    const bool joins_previous = takes_next || (note.duration == 1 && is_odd(time));
    if (joins_previous) {
      item.last_note = index;
      item.duration += note.duration;
    } else {
      const bool beamable = note.duration < music::quarter && !note.rest && !note.never_beamed;
      const bool follows_beamable = beamable && has_item && item.beamable;
      if (follows_beamable) item.has_partner = true;
      if (has_item && !parts.add(item)) return;
      item = {index, index, time, note.duration, beamable, follows_beamable};
      has_item = true;
    }
    takes_next = !joins_previous && note.duration == 1;
    time += note.duration;
  }
  if (has_item && !parts.add(item)) return;
  parts.end();
}

}  // namespace

std::span<const NoteRange> AutomaticBeams::find(const BarVoice& voice, int bar_length, const music::Meter& meter) {
  groups_.clear();
  Parts parts(voice, bar_length, meter, groups_);
  find_items(voice.notes, parts);
  return groups_;
}

}  // namespace tov::bar
