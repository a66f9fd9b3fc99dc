#include "bar/beam_groups.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "common/numbers.h"

namespace tov::bar {
namespace {

using music::ForcedBeam;
using music::Note;
using music::Stem;

/// Looks from the note `from` on.
std::optional<Beam> find_notes(const BarVoice& voice, const ForcedBeam& forced, int bar_start, int from) {
  std::optional<int> first;
  for (int note = from; note < count_of(voice.notes); ++note) {
    const float time = voice.places[note].time;
    if (!first && truncated(time + tolerance) == forced.start - bar_start) first = note;
    if (first && about_equal(time + voice.notes[note].length, static_cast<float>(forced.end - bar_start))) {
      return Beam{.first = *first, .last = note, .forced = &forced};
    }
  }
  return std::nullopt;
}

/// A voice's forced beams come in order of time and do not overlap, so the notes of each follow those of the one
/// before.
void add_forced_beams(BarVoice& voice, const music::BarTime& time, Reporter& reporter) {
  const std::vector<ForcedBeam>& all = voice.voice->forced_beams;
  const int bar_end = time.start + time.length;
  int from = 0;
  for (auto forced = std::ranges::lower_bound(all, time.start, {}, &ForcedBeam::start);
       forced != all.end() && forced->start < bar_end; ++forced) {
    if (const std::optional<Beam> beam = find_notes(voice, *forced, time.start, from)) {
      voice.beams.push_back(*beam);
      from = beam->last + 1;
    } else {
      reporter.both();
      reporter.message("Timing problem w/ forced beams");
    }
  }
}

/// Keeps the beams in order, and leaves this one out if some of its notes are already taken.
void add_unless_taken(BarVoice& voice, int first, int last) {
  // Since no two beams overlap, a free one goes before the first that does not end before it: nearly always after
  // all the others, as the automatic beams come in order.
  if (voice.beams.empty() || voice.beams.back().last < first) {
    voice.beams.push_back({.first = first, .last = last});
    return;
  }
  const auto next = voice.beam_from(first);
  if (next == voice.beams.end() || next->first > last) voice.beams.insert(next, {.first = first, .last = last});
}

void add_tuplet_beams(BarVoice& voice) {
  for (int note = 0; note < count_of(voice.notes); ++note) {
    if (const auto& tuplet = voice.notes[note].tuplet) add_unless_taken(voice, note, note + tuplet->members - 1);
  }
}

/// Triplets in a quarter get one beam, sextuplets two, and triplets in a half none. This is the binary logarithm of the
/// share, tuned so that each usual x-tuplet falls on its customary side.
int beams_of_share(int duration, int places) {
  constexpr float log_of_two = 0.69315F;
  constexpr float weight_of_places = 0.952F;
  constexpr int bias = 10;                     // keeps the sum positive, so that truncating rounds it down
  constexpr float biased_threshold = 13.429F;  // the three beams of a 32nd, and where the rounding tips
  const float log_of_32nds = std::log(static_cast<float>(duration) / 2);
  const float halvings = (weight_of_places * std::log(static_cast<float>(places)) - log_of_32nds) / log_of_two;
  return truncated(biased_threshold + halvings) - bias;
}

/// Two in a dotted span stand in the time of three of its thirds, so they take that value: a duplet in a dotted
/// quarter is two eighths.
bool is_duplet_in_dotted_span(const music::Tuplet& tuplet, int duration, int places) {
  return !tuplet.tremolo && places == 2 && duration % 3 == 0 && is_power_of_two(duration / 3);
}

void count_tuplet_beams(BarVoice& voice, int first) {
  const music::Tuplet& tuplet = *voice.notes[first].tuplet;
  const std::span<const Note> members = voice.notes.subspan(first, tuplet.members);
  int places = 0;
  for (const Note& note : members) places += note.member->places();
  const int duration = members.back().duration;
  const int beams = is_duplet_in_dotted_span(tuplet, duration, places)
                        ? floor_log2(music::quarter) - floor_log2(duration / 3)
                        : beams_of_share(duration, places);
  bool after_dot = false;
  for (int i = 0; i < count_of(members); ++i) {
    const music::Member& member = *members[i].member;
    voice.places[first + i].beams = beams - (member.doubled ? 1 : 0) + (member.looks_dotted || after_dot ? 1 : 0);
    after_dot = member.looks_dotted;
  }
}

/// The beam's notes, as far as its stem cares. A beam of rests only counts as lying on the middle line.
struct BeamLevels {
  int sum = 0;
  int pitched = 0;  // notes that are not rests

  float mean(int middle_line) const {
    if (pitched == 0) return static_cast<float>(middle_line);
    return static_cast<float>(sum) / static_cast<float>(pitched);
  }
};

Stem stem_of(const BarVoice& voice, const Beam& beam, const BeamLevels& levels) {
  const music::StaffPosition where = voice.staff_position(beam.first);
  switch (beam.forced != nullptr ? beam.forced->side : ForcedBeam::Side::automatic) {
    case ForcedBeam::Side::up: return Stem::up;
    case ForcedBeam::Side::down: return Stem::down;
    case ForcedBeam::Side::flipped: return opposite(music::stem_for_level(levels.mean(where.middle_line), where));
    default: return music::automatic_stem(levels.mean(where.middle_line), where);
  }
}

/// Also tells the notes which beam they are under, and gives the beam its stem.
void count_beams(BarVoice& voice, int number) {
  Beam& beam = voice.beams[number];
  const bool given = beam.forced != nullptr && beam.forced->beams;
  BeamLevels levels;
  for (int index = beam.first; index <= beam.last; ++index) {
    const Note& note = voice.notes[index];
    voice.places[index].beam = number;
    if (given) {
      voice.places[index].beams = *beam.forced->beams;
    } else if (note.tuplet) {
      count_tuplet_beams(voice, index);
    } else if (!note.member) {
      voice.places[index].beams = floor_log2(music::quarter) - floor_log2(note.duration);
    }
    if (!note.rest) {
      levels.sum += note.level;
      ++levels.pitched;
    }
  }
  beam.stem = stem_of(voice, beam, levels);
}

}  // namespace

void group_beams(BarVoice& voice, const music::BarTime& time, const music::Meter& meter, AutomaticBeams& automatic,
                 Reporter& reporter) {
  voice.beams.reserve(voice.notes.size() / 2);
  add_forced_beams(voice, time, reporter);
  add_tuplet_beams(voice);
  for (const auto& [first, last] : automatic.find(voice, time.length, meter)) add_unless_taken(voice, first, last);
  for (int index = 0; index < count_of(voice.beams); ++index) count_beams(voice, index);
}

}  // namespace tov::bar
