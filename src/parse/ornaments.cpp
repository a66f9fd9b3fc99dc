/*
 * Reads an ornament symbol and attaches the result to the last note or its last head. A head holds
 * its ornaments sorted by kind, with at most one of each when they come through place. A colon
 * after an ornament makes the kinds on that head repeat on later ones, through repeat_on, until a
 * symbol that starts with a colon ends it. The list of repeated kinds and the length of the latest
 * trill are the state kept between symbols.
 */
#include "parse/ornaments.h"

#include <algorithm>
#include <array>

#include "common/text.h"
#include "parse/reading.h"

namespace tov::parse {
namespace {

using music::Ornament;
using music::OrnamentKind;
using enum music::OrnamentKind;

struct Spelling {
  char letter;
  OrnamentKind kind;
};

// Holds the kinds spelled by one letter. Those that need a second one, such as "Tt" and "fd", are
// picked out by read_kind before it looks here.
constexpr std::array<Spelling, 17> spellings = {{
    {'(', left_parenthesis},
    {')', right_parenthesis},
    {'s', long_shake},
    {'t', shake},
    {'m', mordent},
    {'x', cross},
    {'+', plus},
    {'T', trill},
    {'u', pizzicato},
    {'p', strong_pizzicato},
    {'f', fermata},
    {'.', staccato},
    {'_', tenuto},
    {'>', accent},
    {'^', strong_accent},
    {'C', coda},
    {'G', small_segno},
}};

constexpr Range raise_range = {-32, 31};
constexpr Range breath_tenths_range = {-127, 127};

bool is_trill(OrnamentKind kind) { return kind == trill || kind == wavy_line; }

/// Takes the place of an ornament of the same kind.
void place(music::Head& head, const Ornament& ornament) {
  // The search relies on the list being sorted by kind, and inserting at the spot it finds keeps
  // it sorted.
  const auto spot = std::ranges::lower_bound(head.ornaments, ornament.kind, {}, &Ornament::kind);
  if (spot != head.ornaments.end() && spot->kind == ornament.kind) {
    *spot = ornament;
  } else {
    head.ornaments.insert(spot, ornament);
  }
}

}  // namespace

void Ornaments::read() {
  switch (const char letter = cursor_.take()) {
    case 'b':
    case 'c': return read_breath(letter == 'c');
    case 'g': return read_segno();
    case ':': return stop_repeating();
    default: return read_ornament(letter);
  }
}

void Ornaments::read_breath(bool caesura) {
  music::Breath breath;
  breath.caesura = caesura;
  breath.raise_levels = within(raise_range, nearest_halves_up(read_if_signed(cursor_).value_or(0)), cursor_);
  // Looked for even when no raise was given, though a lone signed number is taken as the raise.
  if (const auto shift = read_if_signed(cursor_)) {
    breath.shift_tenths = within(breath_tenths_range, nearest_tenths(*shift), cursor_);
  }
  // The first breath on a note holds; another is read in full and then dropped.
  if (!voice_.last().breath) voice_.last().breath = breath;
  cursor_.take();
}

void Ornaments::read_segno() {
  const int sign = cursor_.take_if('-') ? -1 : 1;
  // The fraction is cut off, not rounded, so "-3.7" gives -3. Without a digit the level is 0.
  voice_.last().segno_level = is_digit(cursor_.peek()) ? sign * truncated(read_number(cursor_)) : 0;
  cursor_.skip_to_blank();
}

void Ornaments::read_ornament(char letter) {
  Ornament ornament{read_kind(letter)};
  if (is_trill(ornament.kind)) {
    if (is_digit_or_point(cursor_.peek())) ornament.trill_noteheads = read_number(cursor_);
    // Kept for every trill, repeated or not, so repeats take the length of the latest trill read.
    last_trill_noteheads_ = ornament.trill_noteheads;
  }
  if (const auto raise = read_if_signed(cursor_)) {
    ornament.raise_levels = within(raise_range, nearest(*raise), cursor_);
    ornament.shift_noteheads = read_if_signed(cursor_);
  }
  // Has to come before read_ending, because a colon there collects the repeats from the head, and
  // this ornament must be among them.
  place(voice_.last_head(), ornament);
  read_ending(ornament);
}

/// A colon starts the repeats, unless the ornament is shifted.
void Ornaments::read_ending(const Ornament& ornament) {
  const char end = cursor_.take();
  if (end == ' ') return;
  if (ornament.raise_levels) {
    if (is_trill(ornament.kind)) cursor_.skip_to_blank();
  } else if (end == ':') {
    start_repeating();
  } else {
    cursor_.fail(concat("Unexpected character at end of ornament: ", end));
  }
}

OrnamentKind Ornaments::read_kind(char letter) {
  if (letter == 'e') return read_editorial_accidental();
  if (letter == 'T' && cursor_.take_if('t')) return wavy_line;
  if (letter == 'f' && cursor_.take_if('d')) return fermata_below;
  const auto* spelling = std::ranges::find(spellings, letter, &Spelling::letter);
  if (spelling == spellings.end()) cursor_.fail("Illegal ornament!");
  return spelling->kind;
}

OrnamentKind Ornaments::read_editorial_accidental() {
  const char letter = cursor_.take();
  // In "es?" this makes the sharp doubtful. In "e?" the question mark has already been taken as
  // the letter, and the default below returns question_mark.
  const bool doubtful = cursor_.take_if('?');
  switch (letter) {
    case 's': return doubtful ? doubtful_sharp : editorial_sharp;
    case 'f': return doubtful ? doubtful_flat : editorial_flat;
    case 'n': return doubtful ? doubtful_natural : editorial_natural;
    default: return question_mark;
  }
}

/// Everything that the head has so far is repeated, but never its shifts.
void Ornaments::start_repeating() {
  // A new colon replaces the earlier repeats instead of adding to them.
  repeated_.clear();
  for (const Ornament& ornament : voice_.last_head().ornaments) repeated_.push_back(ornament.kind);
}

void Ornaments::stop_repeating() {
  // The last head still gets the repeats before they end. It may be a chord note, and
  // read_chord_note adds those without them.
  repeat_on(voice_.last_head());
  repeated_.clear();
}

void Ornaments::repeat_on(music::Head& head) {
  for (const OrnamentKind kind : repeated_) {
    // An ornament that the head already has is left alone, since place would overwrite it and lose
    // its shifts.
    if (!head.has(kind)) place(head, {.kind = kind, .trill_noteheads = last_trill_noteheads_});
  }
}

}  // namespace tov::parse
