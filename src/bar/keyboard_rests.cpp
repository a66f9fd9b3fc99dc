#include "bar/keyboard_rests.h"

#include <algorithm>
#include <array>
#include <optional>

#include "common/numbers.h"

namespace tov::bar {
namespace {

// Heights are in levels above the bottom line.

/// How far an unmoved rest reaches, and how a quarter rest leans towards the staff when it stands beyond it.
struct RestExtent {
  int bottom;
  int top;
  bool is_quarter = false;
};

/// From the 64th to the breve.
constexpr std::array<RestExtent, 8> extents = {{{0, 9}, {0, 7}, {0, 5}, {2, 5}, {1, 7, true}, {4, 5}, {5, 6}, {4, 6}}};

constexpr int above_staff = music::top_line_height + 1;
constexpr int clearance = 3;  // from the other voice's note
constexpr int far_away = 50;  // stands for that note when there is none

int height_of(const BarVoice& voice, int note) { return voice.notes[note].level - voice.places[note].bottom_line(); }

/// The next note, unless a blank rest comes first; else the one before.
std::optional<int> neighbour_height(const BarVoice& voice, int rest) {
  for (int note = rest + 1; note < count_of(voice.notes) && !voice.notes[note].is_blank(); ++note) {
    if (!voice.notes[note].rest) return height_of(voice, note);
  }
  for (int note = rest - 1; note >= 0; --note) {
    if (!voice.notes[note].rest) return height_of(voice, note);
  }
  return std::nullopt;
}

/// An x-tuplet counts as its first note alone.
std::optional<int> note_at(const BarVoice& voice, float time) {
  for (int note = 0; note < count_of(voice.places); ++note) {
    if (voice.notes[note].member && !voice.notes[note].tuplet) continue;
    if (about_equal(voice.places[note].time, time)) return note;
  }
  return std::nullopt;
}

const RestExtent& extent_of(const BarVoice& voice, int rest) {
  const int size = voice.beam_over(rest) != nullptr ? floor_log2(music::quarter) - voice.places[rest].beams
                                                    : floor_log2(voice.notes[rest].duration);
  return extents[std::clamp(size, 0, count_of(extents) - 1)];
}

// On or near the staff a rest moves by whole spaces only.

int raise_above(const RestExtent& rest, int neighbour, int other) {
  const int lean = rest.is_quarter && neighbour >= above_staff ? 1 : 0;
  const int raise = std::max(other - rest.bottom + clearance, neighbour - rest.bottom - lean);
  return is_odd(raise) && raise + rest.bottom <= above_staff ? raise - 1 : raise;
}

int raise_below(const RestExtent& rest, int neighbour, int other) {
  const int lean = rest.is_quarter && neighbour <= 0 ? 2 : 0;
  const int raise = std::min(other - rest.top - clearance, neighbour - rest.top + lean);
  return is_odd(raise) && raise + rest.top >= 0 ? raise - 1 : raise;
}

void place_rest(BarVoice& voice, int rest, const BarVoice& other_voice) {
  const std::optional<int> neighbour = neighbour_height(voice, rest);
  if (!neighbour) return;
  const bool upper = voice.voice->upper;
  int other = upper ? -far_away : far_away;
  if (const std::optional<int> index = note_at(other_voice, voice.places[rest].time)) {
    const music::Note& note = other_voice.notes[*index];
    if (note.rest && note.duration == voice.notes[rest].duration) return;
    if (!note.rest) other = height_of(other_voice, *index);
  }
  voice.places[rest].rest_raise = (upper ? raise_above : raise_below)(extent_of(voice, rest), *neighbour, other);
}

void place_rests(BarVoice& voice, const BarVoice& other_voice) {
  for (int note = 0; note < count_of(voice.notes); ++note) {
    const std::optional<music::Rest>& rest = voice.notes[note].rest;
    if (rest && !rest->blank && !rest->raise_levels) place_rest(voice, note, other_voice);
  }
}

}  // namespace

void place_keyboard_rests(std::span<BarVoice> voices) {
  for (int upper = 1; upper < count_of(voices); ++upper) {
    if (!voices[upper].voice->upper) continue;
    place_rests(voices[upper - 1], voices[upper]);
    place_rests(voices[upper], voices[upper - 1]);
  }
}

}  // namespace tov::bar
