#include "parse/agreement.h"

#include <array>

namespace tov::parse {
namespace {

/// The slices hold each surveyed note once. Every voice fills the bar, so each has a note in it.
bool agrees(const music::Block& block, int bar, const scan::SurveyedBar& surveyed) {
  const int voices = count_of(block.voices);
  if (surveyed.length != block.bars[bar].length || voices > music::max_voices) return false;
  std::array<std::span<const music::Note>, music::max_voices> notes;
  for (int voice = 0; voice < voices; ++voice) notes[voice] = block.voices[voice].notes_of_bar(bar);
  std::array<int, music::max_voices> surveyed_notes{};
  for (const music::Slice& slice : surveyed.notes.slices) {
    if (slice.voice >= voices) return false;
    const std::span<const music::Note> typed = notes[slice.voice];
    if (slice.note >= count_of(typed) || !about_equal(typed[slice.note].length, slice.length)) return false;
    ++surveyed_notes[slice.voice];
  }
  for (int voice = 0; voice < voices; ++voice) {
    if (notes[voice].empty() || surveyed_notes[voice] != count_of(notes[voice])) return false;
  }
  return true;
}

bool has_whole_bars(const music::Voice& voice, int bars) {
  return count_of(voice.bar_ends) == bars && count_of(voice.notes) == (bars == 0 ? 0 : voice.bar_ends.back());
}

}  // namespace

bool agrees_with_survey(const music::Block& block, std::span<const scan::SurveyedBar> surveyed) {
  const int bars = count_of(block.bars);
  if (bars > count_of(surveyed)) return false;
  for (const music::Voice& voice : block.voices) {
    if (!has_whole_bars(voice, bars)) return false;
  }
  for (int bar = 0; bar < bars; ++bar) {
    if (!agrees(block, bar, surveyed[bar])) return false;
  }
  return true;
}

}  // namespace tov::parse
