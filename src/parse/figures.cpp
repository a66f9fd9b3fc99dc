#include "parse/figures.h"

#include <utility>

#include "common/text.h"
#include "parse/reading.h"

namespace tov::parse {
namespace {

constexpr int max_text_length = 10;

}  // namespace

void Figures::read() {
  claim_line();
  music::Note& note = voice_.last();
  music::Figure figure;
  // The voice's time is already at the end of the last note, so its duration is taken off to get
  // back to the start.
  figure.time = voice_.time() - note.duration;
  if (cursor_.current() == 'x') {
    figure.time += read_delay();
    // Moves from the last digit of the delay to the first character of the text.
    cursor_.take();
  } else {
    note.figured = true;
  }
  figure.text = cursor_.current();
  for (char c = cursor_.take(); !is_one_of(c, " +v"); c = cursor_.take()) {
    // Characters beyond the limit are still taken, so that reading stops at the right place.
    if (count_of(figure.text) < max_text_length) figure.text += c;
  }
  read_moves(figure);
  if (printed_) voice_.voice().figures.push_back(std::move(figure));
}

std::optional<int> Figures::line_of(const music::Voice& voice) const {
  if (voice.number == 0) return 0;
  return second_voice_ == voice.staff_voice() ? std::optional(1) : std::nullopt;
}

void Figures::claim_line() {
  const music::Voice& voice = voice_.voice();
  if (line_of(voice)) return;
  if (second_voice_) cursor_.fail("Figures not allowed in >1 voice above first");
  second_voice_ = voice.staff_voice();
}

/// So many notes of such a value after the start of the note.
int Figures::read_delay() {
  constexpr std::string_view message = R"(Expected two digits after "x" in floating figure!)";
  const int count = digit_value(cursor_.expect(input::digits, message));
  // "x24" thus means two notes of the value that the digit 4 stands for.
  return count * input::note_value(cursor_, digit_value(cursor_.expect(input::digits, message)));
}

void Figures::read_moves(music::Figure& figure) {
  // Begins with the current character, as the reading of the text has already taken the one that
  // ended it.
  for (char c = cursor_.current(); c != ' '; c = cursor_.take()) {
    if (c == '+') {
      figure.raise_levels = nearest(read_number(cursor_));
    } else if (c == 'v') {
      const int sign = cursor_.take_if('-') ? -1 : 1;
      figure.drop_change =
          sign * digit_value(cursor_.expect(input::digits, R"(Expected a digit after "v" in figure!)"));
    } else {
      cursor_.fail("Illegal character in figure!");
    }
  }
}

}  // namespace tov::parse
