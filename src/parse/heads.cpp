/*
 * Turns suffix characters into accidentals, shifts and octave moves of a head, and builds chords
 * by adding heads to the last note. A caller takes characters one at a time and offers each to
 * read_head_suffix, which returns false for one it does not know and leaves the caller to judge
 * it. Octave signs and digits gather in a TypedPitch, which a chord note hands to the voice once
 * its closing blank is reached.
 */
#include "parse/heads.h"

#include <utility>

#include "common/text.h"
#include "parse/reading.h"

namespace tov::parse {
namespace {

using music::HeadShift;

constexpr Range accidental_levels_range = {-31, 31};
constexpr Range accidental_twentieths_range = {-107, 20};
constexpr Range dot_tenths_range = {-64, 63};

/// Halves are rounded to the right, as they are when counted from the leftmost shift.
int twentieths_of(float noteheads, const input::Cursor& cursor) {
  // This is -107 twentieths, the low end of accidental_twentieths_range, so the two have to change
  // together.
  constexpr float leftmost_noteheads = -5.35F;
  // A shift of 0 gives 107 - 107 = 0, and one of 1 notehead gives 127 - 107 = 20, the top of the
  // range.
  const int from_leftmost = nearest((noteheads - leftmost_noteheads) * 20);
  return within(accidental_twentieths_range, accidental_twentieths_range.lowest + from_leftmost, cursor);
}

/// Whether the sign or angle bracket under the cursor stands between an accidental and a number.
bool may_shift_accidental(const input::Cursor& cursor) {
  // A number may open with its point, as in "<.5", and the digit is then one character further on.
  return input::follows_accidental(cursor) && is_digit(cursor.peek(cursor.peek() == '.' ? 2 : 1));
}

/// A sign and one number are an octave sign and a digit of the note; only a second signed number makes them a shift.
bool second_sign_follows(const input::Cursor& cursor) {
  // In "+1.5-.3" the scan passes "1.5" and stops at the "-", so it is a shift; in "+4" no second
  // sign follows, so it is an octave up and the digit 4.
  int ahead = 1;
  while (is_digit_or_point(cursor.peek(ahead))) ++ahead;
  return is_sign(cursor.peek(ahead));
}

void read_sign(input::Cursor& cursor, music::Accidental& accidental, TypedPitch& pitch) {
  if (!may_shift_accidental(cursor) || !second_sign_follows(cursor)) {
    // Just the sign is used up here. A digit after it is left for the caller's loop, which reads
    // it as part of the note.
    pitch.octaves_moved += sign_value(cursor.current());
    return;
  }
  accidental.raise_levels = within(accidental_levels_range, nearest_halves_up(read_signed(cursor)), cursor);
  accidental.shift_twentieths = twentieths_of(read_if_signed(cursor).value_or(0), cursor);
}

void read_sideways_shift(input::Cursor& cursor, music::Accidental& accidental) {
  if (!may_shift_accidental(cursor)) cursor.fail(R"("<" or ">" must stand between an accidental and a number!)");
  // The direction has to be taken from the cursor before read_number moves it on.
  const float direction = cursor.current() == '<' ? -1 : 1;
  accidental.shift_twentieths = twentieths_of(direction * read_number(cursor), cursor);
}

void read_chord_dot_shift(input::Cursor& cursor, music::Head& head) {
  const std::optional<music::DotShift> shift = read_dot_shift(cursor);
  if (!shift) return;
  const auto in_tenths = [&](float value) {
    // The range is applied to whole tenths and the result turned back, so what is stored is a
    // multiple of a tenth from -6.4 to 6.3.
    return from_tenths(within(dot_tenths_range, nearest_tenths(value), cursor));
  };
  head.dot_shift = {in_tenths(shift->raise_levels), in_tenths(shift->shift_noteheads)};
}

}  // namespace

bool read_head_suffix(input::Cursor& cursor, music::Head& head, TypedPitch& pitch) {
  music::Accidental& accidental = head.accidental;
  switch (cursor.current()) {
    case 'f':
    case 's':
    case 'n': accidental.alteration = altered(accidental.alteration, cursor); return true;
    case 'i': accidental.midi_only = true; return true;
    case 'c': accidental.cautionary = true; return true;
    case 'A': accidental.shift_adds_to_automatic = true; return true;
    case '+':
    case '-': read_sign(cursor, accidental, pitch); return true;
    case '<':
    case '>': read_sideways_shift(cursor, accidental); return true;
    case 'e': head.head_shift = HeadShift::left; return true;
    // Left wins in either order: in "re" the "e" overwrites the shift to the right, and in "er"
    // the "r" finds one already set.
    case 'r':
      if (head.head_shift == HeadShift::none) head.head_shift = HeadShift::right;
      return true;
    default: return false;
  }
}

std::optional<music::DotShift> read_dot_shift(input::Cursor& cursor) {
  if (!input::dot_shift_follows(cursor)) return std::nullopt;
  // Steps from the "d" to the sign, where read_signed has to start.
  cursor.take();
  const float raise = read_signed(cursor);
  return music::DotShift{raise, read_if_signed(cursor).value_or(0)};
}

void read_chord_note(input::Cursor& cursor, VoiceBuilder& voice) {
  music::Note& main = voice.last();
  TypedPitch pitch{cursor.expect("abcdefg", "Expected chord note name here!")};
  music::Head head;
  head.spot = cursor.spot();
  for (char c = cursor.take(); c != ' '; c = cursor.take()) {
    if (c >= '1' && c <= '8') {
      pitch.octave = digit_value(c);
    } else if (c == 'd') {
      read_chord_dot_shift(cursor, head);
    } else if (!read_head_suffix(cursor, head, pitch) && cursor.peek() != ' ') {
      // Only an x-tuplet lets a stray character get this far. At the very end it does no harm.
      cursor.fail("Illegal character in chord note!");
    }
  }
  // Signs and the octave digit may come in any order among the suffixes, so the level has to wait
  // until all are read.
  head.level = voice.resolve(pitch.digit_overruling());
  main.chord_notes.push_back(std::move(head));
}

void read_arpeggio(input::Cursor& cursor, VoiceBuilder& voice) {
  music::Note& main = voice.last();
  // A rest that already has chord notes passes, because the arpeggio then goes to the last head
  // and not to the rest.
  if (main.rest && !main.is_chord()) cursor.fail("A rest cannot have an arpeggio!");
  voice.last_head().arpeggio = true;
  if (!cursor.take_if('-')) return;
  const float shift = read_number(cursor);
  // The first shift given for a chord holds. A later one is still read, so that the cursor gets
  // past it.
  if (!main.arpeggio_shift_noteheads) main.arpeggio_shift_noteheads = shift;
}

}  // namespace tov::parse
