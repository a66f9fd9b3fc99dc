#include "parse/note_reader.h"

#include "input/reading.h"
#include "input/symbols.h"

namespace tov::parse {

using music::Note;
using music::Pair;

void NoteReader::read_rest_of_pair() {
  const Pair pair = input::pair_marked(cursor_.current());
  const int written = voice_.last().duration;
  const int duration = music::first_of_pair(pair, written);
  if (duration > written) {
    set_duration(duration);
    if (voice_.last().member) share_out(duration);
    voice_.advance(duration - written);
    beams_.lengthen_note(voice_.time() - (duration - written));
  }
  if (const char letter = cursor_.take_non_blank().value_or(' '); input::starts_note(letter)) {
    read_notes(letter, music::second_of_pair(pair, duration));
  } else {
    cursor_.give_back();
  }
}

/// The second note of a pair has its duration from the first, and may itself start a pair. A note whose letter comes
/// straight after the blank that ends the one before is read on here, just as the next symbol would be.
void NoteReader::read_notes(char letter, std::optional<int> second_duration) {
  while (true) {
    if (const std::optional<Pair> pair = read_note(letter, second_duration)) {
      second_duration = music::second_of_pair(*pair, voice_.last().duration);
    } else if (input::starts_note(cursor_.peek())) {
      second_duration.reset();
    } else {
      return;
    }
    letter = cursor_.take();
  }
}

/// Returns the kind of pair that the note starts.
std::optional<Pair> NoteReader::read_note(char letter, std::optional<int> second_duration) {
  Symbol symbol{.pitch = {letter}, .digits = second_duration ? 1 : 0};
  const bool whole_bar = !second_duration && repeats_whole_bar_rest(symbol.pitch.letter);
  Note& note = add_note(symbol.pitch.letter);
  if (whole_bar) note.rest->whole_bar = true;
  if (stem_change_sticks_) note.stem_change_halves = stem_change_halves_;
  beams_.start_note(note);
  read_suffixes(note, symbol);
  settle_level(note, symbol.pitch);

  if (symbol.ending == Ending::dotted_pair || symbol.ending == Ending::halved_pair) {
    const Pair pair = symbol.ending == Ending::dotted_pair ? Pair::dotted : Pair::halved;
    const int value = input::note_value(cursor_, value_digit_, -1);
    note.double_dotted = symbol.dots > 1;  // only a halved pair may start on a dotted note
    end_note(music::first_of_pair(pair, music::with_dots(value, symbol.dots)));
    return pair;
  }
  // The second of a halved pair has the dots of the first.
  if (second_duration) note.double_dotted = music::dots_of(*second_duration) > 1;
  const int duration = second_duration ? *second_duration : written_duration(note, symbol);
  if (symbol.ending == Ending::tuplet) {
    read_tuplet(symbol, duration);
  } else {
    end_note(duration);
  }
  return std::nullopt;
}

/// With the cursor on the note's letter.
Note& NoteReader::add_note(char letter) {
  Note& note = voice_.add_note();
  if (letter == 'r') note.rest.emplace();
  attachments_.ornaments().repeat_on(note);
  return note;
}

/// A bare "r" after a rest that fills its bar fills the next. It is drawn by its value where that is the whole bar.
bool NoteReader::repeats_whole_bar_rest(char letter) {
  if (letter != 'r' || cursor_.peek() != ' ' || !voice_.has_notes()) return false;
  const std::optional<music::Rest>& before = voice_.last_group().front().rest;
  const int bar_length = voice_.bar_length();
  if (!before || voice_.last().duration != bar_length) return false;
  return before->whole_bar || !is_power_of_two(bar_length) || value_digit_ != music::digit_after_whole_bar(bar_length);
}

void NoteReader::settle_level(Note& note, const TypedPitch& pitch) {
  if (note.rest) {
    if (note.accidental.printed() || note.tremolo_strokes > 0) {
      cursor_.fail("A rest cannot have an accidental or a tremolo!", -1);
    }
    return;
  }
  note.level = voice_.resolve(pitch);
  attachments_.slurs().give_level(note.level);
}

int NoteReader::written_duration(Note& note, const Symbol& symbol) {
  if (note.rest && note.rest->whole_bar) {
    value_digit_ = music::digit_after_whole_bar(voice_.bar_length());
    return voice_.bar_length();
  }
  if (symbol.ending == Ending::multibar_rest) return voice_.bar_length();
  note.double_dotted = symbol.dots > 1;
  return music::with_dots(input::note_value(cursor_, value_digit_, -1), symbol.dots);
}

void NoteReader::end_note(int duration) {
  set_duration(duration);
  attachments_.spaces().end_note();
  voice_.advance(duration);
  beams_.end_note();
}

/// Of the last note, or of the x-tuplet that ends with it, whose last member holds the duration of the whole group.
void NoteReader::set_duration(int duration) {
  Note& note = voice_.last();
  note.duration = duration;
  note.length = static_cast<float>(duration);
  if (note.rest && duration != voice_.bar_length()) note.rest->whole_bar = false;
}

}  // namespace tov::parse
