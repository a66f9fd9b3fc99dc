#include "score/page_accidentals.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <map>
#include <span>
#include <vector>

#include "common/numbers.h"
#include "notation/chord_outline.h"

namespace tov::score {
namespace {

using music::Alteration;
using music::Head;
using music::Note;

/// A note as it is played, at its time in the bar.
struct Sounding {
  Note* note = nullptr;
  float time = 0;
  bool upper = false;
  midi::Signature signature{};
  std::vector<midi::Tone> tones;  // the main note's first; none for a rest

  Head& head(int index) const { return index == 0 ? *note : note->chord_notes[index - 1]; }
  /// Above the white key of the head's level.
  int semitones(int index) const { return tones[index].key - midi::key_of(head(index).level, 0, {}); }
};

constexpr Alteration alteration_of(int semitones) {
  switch (semitones) {
    case -2: return Alteration::double_flat;
    case -1: return Alteration::flat;
    case 1: return Alteration::sharp;
    case 2: return Alteration::double_sharp;
    default: return Alteration::natural;
  }
}

/// The accidentals printed on one staff since the last bar line, as a reader holds them.
class Reading {
 public:
  void clear() { altered_.clear(); }
  void add(int level, Alteration alteration) {
    if (alteration != Alteration::none) altered_[level] = music::semitones(alteration);
  }
  void add(const Head& head) {
    if (head.accidental.printed()) add(head.level, head.accidental.alteration);
  }
  void add_graces(const music::GraceGroup* group) {
    if (group == nullptr) return;
    for (const music::GraceNote& grace : group->notes) add(grace.level, grace.alteration);
  }
  int semitones(int level, const midi::Signature& signature) const {
    const auto altered = altered_.find(level);
    return altered != altered_.end() ? altered->second : signature[modulo(level - music::middle_c, 7)];
  }

 private:
  std::map<int, int> altered_;  // semitones by level
};

void print_sign(const Sounding& sounding, int index) {
  Head& head = sounding.head(index);
  if (head.accidental.present()) return;  // as typed, "i" included
  head.accidental.alteration = alteration_of(sounding.semitones(index));
  sounding.note->plain = false;
}

/// A head that a tie holds keeps the sign of the note that it continues. The chord notes are read before the main
/// note, as they are played.
void check(const Sounding& sounding, Reading reading) {
  for (int turn = 1; turn <= count_of(sounding.tones); ++turn) {
    const int index = turn % count_of(sounding.tones);
    const Head& head = sounding.head(index);
    if (!sounding.tones[index].tied && !head.accidental.present() &&
        sounding.semitones(index) != reading.semitones(head.level, sounding.signature)) {
      print_sign(sounding, index);
    }
    reading.add(head);
  }
}

/// Two single notes, one of each voice, on one level in different keys.
bool sound_apart(const Sounding& lower, const Sounding& upper) {
  const auto single = [](const Sounding& sounding) {
    const Note& note = *sounding.note;
    return !note.rest && !note.is_chord() && note.head_shift == music::HeadShift::none && !sounding.tones[0].tied;
  };
  return !lower.upper && upper.upper && single(lower) && single(upper) && lower.note->level == upper.note->level &&
         lower.tones[0].key != upper.tones[0].key;
}

/// The upper voice's head goes to the right, as at a second. Its sign stands next to the heads, and the lower one's
/// gives way to it as in a chord.
void set_side_by_side(const Sounding& lower, const Sounding& upper) {
  upper.note->head_shift = music::HeadShift::right;
  upper.note->plain = false;
  print_sign(lower, 0);
  print_sign(upper, 0);
  music::Accidental& left = lower.note->accidental;
  const music::Accidental& right = upper.note->accidental;
  if (!left.printed() || !right.printed() || left.shift_twentieths || right.shift_twentieths) return;
  const int level = lower.note->level;
  notation::ChordOutline outline;
  outline.add_accidental(right.alteration, level, outline.fit(right.alteration, level).shift, 0);
  const float shift = outline.fit(left.alteration, level).shift;
  if (shift < 0) left.shift_twentieths = nearest(shift * music::notehead_twentieths);
}

/// Notes that start together, the lower voice's first.
void read_time(std::span<Sounding> together, Reading& reading) {
  for (const Sounding& sounding : together) reading.add_graces(sounding.note->graces_before());
  std::vector<bool> paired(together.size());
  for (int lower = 0; lower < count_of(together); ++lower) {
    for (int upper = lower + 1; upper < count_of(together); ++upper) {
      if (paired[lower] || paired[upper] || !sound_apart(together[lower], together[upper])) continue;
      set_side_by_side(together[lower], together[upper]);
      paired[lower] = paired[upper] = true;
    }
  }
  for (int index = 0; index < count_of(together); ++index) {
    if (!paired[index]) check(together[index], reading);
  }
  for (const Sounding& sounding : together) {
    reading.add(*sounding.note);
    for (const Head& head : sounding.note->chord_notes) reading.add(head);
  }
  for (const Sounding& sounding : together) reading.add_graces(sounding.note->graces_after());
}

void read_staff(std::vector<Sounding>& soundings, std::span<const float> inner_bar_lines) {
  std::ranges::stable_sort(soundings, [](const Sounding& a, const Sounding& b) {
    return a.time < b.time - tolerance || (about_equal(a.time, b.time) && !a.upper && b.upper);
  });
  Reading reading;
  for (auto first = soundings.begin(); first != soundings.end();) {
    const float time = first->time;
    const auto last =
        std::find_if(first, soundings.end(), [&](const Sounding& s) { return !about_equal(s.time, time); });
    while (!inner_bar_lines.empty() && time + tolerance > inner_bar_lines.front()) {
      inner_bar_lines = inner_bar_lines.subspan(1);
      reading.clear();
    }
    read_time(std::span(first, last), reading);
    first = last;
  }
}

using Readers = music::PerVoice<midi::ToneReader>;

/// A voice that a block leaves out ties nothing over it.
void silence_voices_left_out(const music::Block& block, Readers& readers) {
  music::PerVoice<bool> plays(false);
  for (const music::Voice& voice : block.voices) plays.of(voice.original_staff, voice.upper) = true;
  for (int staff = 0; staff < music::max_voices; ++staff) {
    for (const bool upper : {false, true}) {
      if (!plays.of(staff, upper)) readers.of(staff, upper).fall_silent();
    }
  }
}

/// The keys that a staff shows before and after the block's key change.
struct StaffKeys {
  int opening = 0;
  int changed = 0;
};

/// Reads the voice's notes of the bar as they are played, and adds them to those of its staff.
void play_bar(music::Voice& voice, const music::Block& block, int bar, StaffKeys keys, std::span<const float> lines,
              midi::ToneReader& reader, std::vector<Sounding>& staff) {
  const midi::Signature opening = midi::signature_of(keys.opening);
  const midi::Signature changed = midi::signature_of(keys.changed);
  const int first = bar == 0 ? 0 : voice.bar_ends[bar - 1];
  const std::span<Note> notes = std::span(voice.notes).subspan(first, voice.bar_ends[bar] - first);
  midi::BarLineCrossing crossing(lines);
  float time = 0;
  for (Note& note : notes) {
    const midi::Tuning tuning = {.signature = block.has_changed_key(bar, time) ? changed : opening,
                                 .relative_accidentals = block.style.relative_accidentals};
    crossing.reach(time, reader);
    if (note.rest) {
      reader.read_rest();
      staff.push_back(Sounding{&note, time, voice.upper, tuning.signature});
    } else {
      const std::span<const midi::Tone> tones = reader.read_note(note, tuning);
      staff.push_back(Sounding{&note, time, voice.upper, tuning.signature, {tones.begin(), tones.end()}});
    }
    crossing.pass(note);
    time += note.length;
  }
  if (!notes.empty()) reader.end_bar(notes.back());
}

/// A lone voice of plain notes, with no accidental, chord, tie, moved head or grace note, reads on the page as it
/// sounds.
std::bitset<music::max_voices> staves_to_read(const music::Block& block) {
  std::bitset<music::max_voices> staves;
  for (const music::Voice& voice : block.voices) {
    if (voice.upper || !voice.all_plain) staves.set(voice.staff);
  }
  return staves;
}

}  // namespace

PageAccidentals::PageAccidentals(const scan::Survey& survey)
    : ensemble_(survey.setup.ensemble), key_(survey.opening_key) {
  instrument_keys_.set(survey.opening_instrument_keys, true);
}

void PageAccidentals::complete(music::Block& block) {
  if (block.bars.empty()) return;
  if (!block.instrument_keys.empty()) instrument_keys_.set(block.instrument_keys, false);
  silence_voices_left_out(block, readers_);
  // Relative accidentals are not read as they are printed.
  const std::bitset<music::max_voices> staves = block.style.relative_accidentals ? 0 : staves_to_read(block);
  std::array<std::vector<Sounding>, music::max_voices> soundings;
  // A transposing instrument's staves show a key of their own.
  const auto keys_of = [&](const music::Voice& voice) {
    const int instrument = ensemble_.instrument_of(voice.original_staff);
    const int opening = key_ + instrument_keys_.of(instrument, false);
    return StaffKeys{opening,
                     block.key_change ? block.key_change->key + instrument_keys_.of(instrument, true) : opening};
  };
  // A plain voice leaves no tie or accidental open for the next block.
  for (const music::Voice& voice : block.voices) {
    if (!staves[voice.staff]) readers_.of(voice.original_staff, voice.upper).fall_silent();
  }
  for (int bar = 0; bar < count_of(block.bars) && staves.any(); ++bar) {
    const std::vector<float>& lines = block.inner_bar_lines[bar];
    for (music::Voice& voice : block.voices) {
      if (!staves[voice.staff]) continue;
      play_bar(voice, block, bar, keys_of(voice), lines, readers_.of(voice.original_staff, voice.upper),
               soundings[voice.staff]);
    }
    for (std::vector<Sounding>& staff : soundings) {
      read_staff(staff, lines);
      staff.clear();
    }
  }
  if (block.key_change) instrument_keys_.change_key();
  key_ = block.key;
}

}  // namespace tov::score
