#include "parse/agreement.h"

#include <algorithm>

namespace tov::parse {
namespace {

bool agrees(const music::Block& block, int bar, const scan::SurveyedBar& surveyed) {
  if (surveyed.length != block.bars[bar].length || surveyed.voice_ends.size() != block.voices.size()) return false;
  int first = 0;
  for (int voice = 0; voice < count_of(block.voices); ++voice) {
    const int end = surveyed.voice_ends[voice];
    const auto lengths = std::span(surveyed.note_lengths).subspan(first, end - first);
    if (!std::ranges::equal(block.voices[voice].notes_of_bar(bar), lengths, about_equal, &music::Note::length)) {
      return false;
    }
    first = end;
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
