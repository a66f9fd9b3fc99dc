// The suffixes of a note or rest.
#include <algorithm>

#include "common/text.h"
#include "parse/heads.h"
#include "parse/note_reader.h"
#include "parse/reading.h"

namespace tov::parse {
namespace {

constexpr Range rest_levels_range = {-79, 79};

}  // namespace

using music::Note;

/// The end of a message about a note symbol: the voice's number, from 1, and how many of its notes have been read,
/// under the message's own names for them.
std::string NoteReader::where_in_voice() const {
  return concat(", ivx,nn: ", voice_.voice().number + 1, ' ', voice_.count());
}

void NoteReader::read_suffixes(Note& note, Symbol& symbol) {
  while (true) {
    const char suffix = cursor_.take();
    if (is_digit(suffix)) {
      read_digit(symbol, digit_value(suffix));
      continue;
    }
    switch (suffix) {
      case ' ': return;
      case '.': symbol.ending = Ending::dotted_pair; return;
      case ',': symbol.ending = Ending::halved_pair; return;
      case 'x': symbol.ending = Ending::tuplet; return;
      case 'm': symbol.ending = Ending::multibar_rest; return read_multibar_rest();
      default: read_suffix(note, symbol, suffix);
    }
  }
}

void NoteReader::read_suffix(Note& note, Symbol& symbol, char suffix) {
  if (suffix == 'A' && cursor_.take_if('o')) {
    note.keep_accidental_order = true;
    return;
  }
  switch (suffix) {
    case 'd':
      symbol.dots = std::max(symbol.dots, cursor_.take_if('d') ? 2 : 1);
      if (const auto shift = read_dot_shift(cursor_)) note.dot_shift = shift;
      return;
    case 'a': note.never_beamed = true; return;
    case 'L':
    case 'S': return read_stem_change(note);
    case 'T': note.tremolo_strokes = is_one_of(cursor_.peek(), "1234") ? digit_value(cursor_.take()) : 1; return;
    default:
      if (read_member_suffix(note, symbol)) return;
      cursor_.fail(concat("Illegal character in note: ", suffix, where_in_voice()));
  }
}

/// Those that the later members of an x-tuplet may have too.
bool NoteReader::read_member_suffix(Note& note, Symbol& symbol) {
  switch (cursor_.current()) {
    case 'u': note.forced_stem = music::Stem::up; return true;
    case 'l': note.forced_stem = note.forced_stem.value_or(music::Stem::down); return true;
    case 'F': symbol.share.looks_dotted = true; [[fallthrough]];
    case 'D': symbol.share.doubled = true; return true;
    default: return (note.rest && read_rest_suffix(*note.rest)) || read_head_suffix(cursor_, note, symbol.pitch);
  }
}

bool NoteReader::read_rest_suffix(music::Rest& rest) {
  switch (cursor_.current()) {
    case 'p': rest.whole_bar = true; return true;
    case 'b': rest.blank = true; return true;
    case 'o': rest.off_centre = true; return true;
    case '+':
    case '-':
      rest.raise_levels = within(rest_levels_range, nearest(read_signed(cursor_)), cursor_);
      if (cursor_.current() == '.') cursor_.give_back();  // the mark of a dotted pair
      return true;
    default: return false;
  }
}

void NoteReader::read_digit(Symbol& symbol, int digit) {
  switch (symbol.digits++) {
    case 0: value_digit_ = digit; return;
    case 1: symbol.pitch = {symbol.pitch.letter, digit}; return;
    default: cursor_.fail(concat(">2 digits in note sym.", where_in_voice()));
  }
}

/// A colon after the number keeps the change for the following notes, up to one that has the colon alone.
void NoteReader::read_stem_change(Note& note) {
  const float direction = cursor_.current() == 'L' ? 1 : -1;
  if (cursor_.take_if(':')) {
    stem_change_sticks_ = false;
  } else {
    stem_change_halves_ = nearest_halves_up(2 * direction * read_number(cursor_));
    stem_change_sticks_ |= cursor_.take_if(':');
  }
  note.stem_change_halves = stem_change_halves_;
}

void NoteReader::read_multibar_rest() {
  if (!voice_.last().rest) cursor_.fail(R"(The option "m" only works with "r" (rest)!)");
  block_.multibar_rest = {voice_.bar(), nearest(read_number(cursor_))};
}

}  // namespace tov::parse
