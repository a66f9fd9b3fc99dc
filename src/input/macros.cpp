/*
 * Keeps a macro as the spots where its text starts and ends, and plays it as excerpts of the
 * stored lines. Playing uses up a copy of the stretch, whose start moves down a line with each
 * call, so the recording can be played again.
 */
#include "input/macros.h"

namespace tov::input {

void Macros::start_recording(int number, Spot start) {
  recording_ = number;
  recording_start_ = start;
}

void Macros::end_recording(Spot end) {
  stretches_[*recording_ - 1] = Stretch{recording_start_, end};
  recording_.reset();
}

void Macros::start_playing(int number) { playing_ = stretches_[number - 1]; }

std::optional<Macros::Excerpt> Macros::play_line(const LineStore& store) {
  const auto [start, end] = *playing_;
  if (start.line > end.line) {
    playing_.reset();
    return std::nullopt;
  }
  std::string_view text = store[start.line].text;
  // The end is cut first, since its column counts from the line's start: for columns 5 to 9, nine
  // characters are kept and then four dropped.
  if (start.line == end.line) text = text.substr(0, end.column);
  text.remove_prefix(std::min(start.column - 1, count_of(text)));
  playing_->start = {start.line + 1, 1};
  return Excerpt{text, start};
}

std::optional<int> find_macro_end(std::string_view text) {
  bool in_tex = false;
  bool seen_tex = false;
  for (int i = 0; i < count_of(text); ++i) {
    if (text[i] == 'M' && !in_tex) return i;
    if (in_tex) {
      in_tex = text.substr(i, 2) != "\\ ";
    } else if (text[i] == '\\' && (!seen_tex || text[i - 1] == ' ')) {
      in_tex = seen_tex = true;
    }
  }
  return std::nullopt;
}

}  // namespace tov::input
