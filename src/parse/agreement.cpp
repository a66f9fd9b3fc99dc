#include "parse/agreement.h"

#include <algorithm>
#include <array>

namespace tov::parse {
namespace {

/// The slices hold each surveyed note once, so they agree with the block's notes where they are as many and each has
/// the length of the block's note. Every voice fills the bar, so each has a note in it.
bool agrees(const music::Block& block, int bar, const scan::SurveyedBar& surveyed) {
  if (surveyed.length != block.bars[bar].length || block.voices.size() > music::max_voices) return false;
  std::array<std::span<const music::Note>, music::max_voices> notes;  // none in a voice that the block lacks
  int count = 0;
  for (int voice = 0; voice < count_of(block.voices); ++voice) {
    notes[voice] = block.voices[voice].notes_of_bar(bar);
    if (notes[voice].empty()) return false;
    count += count_of(notes[voice]);
  }
  if (count != count_of(surveyed.notes.slices)) return false;
  return std::ranges::all_of(surveyed.notes.slices, [&](const music::Slice& slice) {
    const std::span<const music::Note> typed = notes[slice.voice];
    return slice.note < count_of(typed) && about_equal(typed[slice.note].length, slice.length);
  });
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
