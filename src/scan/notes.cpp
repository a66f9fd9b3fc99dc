/*
 * Reads notes and rests, works out how long each lasts and counts it into its bar. scan() handles
 * a note and, as long as a pair mark joins on another, that one too. scan_note() reads options
 * into a Symbol up to the blank or an ending option, then settles the duration and counts it.
 * last_ holds the previous symbol, on which pairs and repeated rests depend, and the duration
 * digit carries over to notes without one. A multibar rest is tracked across the staves until
 * end_block(), which must be called when the block is finished.
 */
#include "scan/notes.h"

#include <algorithm>
#include <array>

#include "input/reading.h"
#include "scan/note_options.h"
#include "scan/tuplets.h"

namespace tov::scan {
namespace {

using music::Pair;

void check_accidental_placing(Cursor& cursor) {
  // Signs other than "o" are given back, to be read next as a shift that the "A" lets through.
  if (cursor.expect("o+-<>", R"("o",+","-","<",">" are the only legal options here!)") != 'o') cursor.give_back();
}

void check_tremolo(Cursor& cursor) {
  // Taken here, or the digit would be read as a duration or an octave.
  if (is_one_of(cursor.peek(), "1234")) cursor.skip(1);
}

/// A dotted pair dots its first note, which can have no dot of its own.
void check_undotted(const Cursor& cursor, int dots) {
  if (dots > 0) cursor.fail(R"(After a dotted note, "." can only be part of a dot shift!)");
}

[[noreturn]] void refuse_option(const Cursor& cursor) {
  cursor.report("Illegal character!");
  show_character_code(cursor.reporter(), cursor.current());
  throw Fatal{};
}

}  // namespace

void NoteScanner::scan(char name, std::optional<Pair> pair) {
  Symbol first = {.rest = name == 'r', .completes = pair};
  scan_note(first);
  while (last_.begins) {
    const char next = cursor_.expect("abcdefgr", R"(Expected note name or "r" here!)");
    Symbol second = {.rest = next == 'r', .octave_sign = last_.octave_sign, .completes = last_.begins};
    scan_note(second);
  }
}

Pair NoteScanner::scan_pair_mark() {
  if (!bars_.voice_has_notes()) cursor_.fail(R"("." or "," must be in same input block, after affected note!)");
  const Pair pair = input::pair_marked(cursor_.current());
  if (pair == Pair::halved) return pair;
  // Dotting lengthens a note that already reaches the bar line, so this must be asked before the
  // note is taken back.
  if (bars_.at_bar_line()) cursor_.fail("This note spans a bar line!", -1);
  if (!last_.tuplet) check_undotted(cursor_, last_.dots);
  // The note was counted when it was read, so a quarter followed by a detached "." is taken out
  // and counted again as a dotted quarter.
  bars_.take_back(last_.duration, last_.tuplet ? count_of(tuplet_shares_) : 1);
  last_.duration = music::first_of_pair(pair, last_.duration);
  count_last();
  return pair;
}

void NoteScanner::end_block() const {
  // The count is nonzero while staves above still owe the rest; the flag is set by a voice that
  // filled the bar otherwise.
  if (awaited_rest_bars_ == 0 && !multibar_rest_broken_) return;
  cursor_.fail("You must enter the same multibar rest in ALL parts");
}

void NoteScanner::scan_note(Symbol& symbol) {
  symbol.whole_bar = symbol.rest && repeats_whole_bar_rest();
  symbol.in_forced_beam = switches_.forced_beam;
  symbol.digits = symbol.completes ? 1 : 0;  // the second note of a pair has no duration digit
  bars_.start_note();
  while (read_option(symbol)) {
  }
  // Uses last_ as the previous note, so last_ may be replaced only afterwards.
  symbol.duration = duration_of(symbol);
  if (symbol.duration == 0) cursor_.fail("This note would be shorter than a 64th!", -1);
  check_multibar_rest_is_kept(symbol);
  last_ = symbol;
  count_last();
}

bool NoteScanner::repeats_whole_bar_rest() const {
  // A bare "r" after a rest of a whole bar repeats it; last_ may belong to another voice until
  // this one has notes.
  return cursor_.peek() == ' ' && bars_.voice_has_notes() && last_.rest && last_.duration == bars_.bar_length();
}

/// Returns whether the symbol goes on.
bool NoteScanner::read_option(Symbol& symbol) {
  const char c = cursor_.take();
  if (c == ' ') return false;
  if (is_digit(c)) {
    read_digit(symbol, c);
  } else if (is_one_of(c, ".,")) {
    if (c == '.') check_undotted(cursor_, symbol.dots);
    symbol.begins = input::pair_marked(c);
  } else if (c == 'x') {
    tuplet_shares_ = check_tuplet(cursor_, symbol.doubled, bars_, attachments_);
    symbol.tuplet = !tuplet_shares_.empty();
  } else if (c == 'm') {
    read_multibar_rest(symbol);
  } else {
    read_marking(symbol);
  }
  // Each of these ends the symbol: after "c8." the next character is the second note's name.
  return !is_one_of(c, ".,xm");
}

void NoteScanner::read_marking(Symbol& symbol) {
  switch (cursor_.current()) {
    case 'd': return read_dots(symbol);
    case '+':
    case '-': return read_sign(symbol);
    case 'f':
    case 's':
    case 'n': cursor_.take_if('i'); return;
    case '<':
    case '>': return check_sideways_accidental_shift(cursor_);
    case 'A': return check_accidental_placing(cursor_);
    case 'L':
    case 'S': return check_stem_length(cursor_, switches_);
    case 'T': return check_tremolo(cursor_);
    case 'D':
    case 'F': symbol.doubled = true; return;
    case 'p':
    case 'b':
    case 'o': return read_rest_option(symbol);
    default:
      if (!is_one_of(cursor_.current(), "ularec")) refuse_option(cursor_);
  }
}

void NoteScanner::read_digit(Symbol& symbol, char digit) {
  ++symbol.digits;
  // In "c45" the 4 is the duration and the 5 the octave. In the second note of a pair the count
  // starts at 1, so its first digit is already the octave.
  if (symbol.digits == 1) {
    duration_digit_ = digit_value(digit);
    duration_column_ = cursor_.column();
    return;
  }
  if (symbol.digits > 2) cursor_.fail(">2 digits in note symbol!");
  if (symbol.rest) cursor_.fail(R"(Only one digit allowed after rest symbol "r"!)");
  if (symbol.octave_sign) warn_about_octave();
}

void NoteScanner::read_dots(Symbol& symbol) {
  symbol.dots = std::max(symbol.dots, cursor_.take_if('d') ? 2 : 1);
  check_dot_shift(cursor_);
}

void NoteScanner::read_sign(Symbol& symbol) {
  if (symbol.rest) return check_rest_height(cursor_);
  if (check_accidental_shift(cursor_)) return;
  symbol.octave_sign = true;
  if (symbol.digits == 2) warn_about_octave();
}

void NoteScanner::read_rest_option(Symbol& symbol) const {
  const char option = cursor_.current();
  if (option == 'p') symbol.whole_bar = true;
  if (symbol.rest) return;
  if (option == 'p') cursor_.fail(R"(The option "p" only works with "r" (rest)!)");
  if (option == 'b') cursor_.fail(R"(You entered "b"; I expected "rb"!)");
  cursor_.fail(R"("o","L" options only legal for rest, not note!)");
}

void NoteScanner::read_multibar_rest(Symbol& symbol) {
  const std::optional<music::MultibarRest> earlier = bars_.multibar_rest();
  if (!bars_.at_bar_line()) cursor_.fail("Multibar rest must start at beginning of bar!", -1);
  if (voices_.staff() == 0 && earlier) cursor_.fail("Multibar rest only OK at one time per block!", -1);
  const Number count = expect_number(cursor_, input::nonzero_digits, R"(Expected an integer after "rm"!)");
  cursor_.give_back();
  // Staff 0 sets the count and the bar that the staves above must repeat. The order of the tests
  // matters: `earlier` is looked into only when the count matches the awaited one, which is 0 as
  // long as no rest is pending.
  if (voices_.staff() > 0 && (count.rounded() != awaited_rest_bars_ || earlier->bar != bars_.bar_in_block())) {
    cursor_.fail("Must enter same multi-bar rest in every voice!");
  }
  if (count.end != ' ') cursor_.fail(R"(Illegal character after "rm"!)");
  // After "rm4" on the bottom staff this stays 4 until the top staff clears it.
  awaited_rest_bars_ = voices_.on_top_staff() ? 0 : count.rounded();
  bars_.rest_for(count.rounded());
  symbol.multibar = true;
}

void NoteScanner::warn_about_octave() const {
  Reporter& reporter = cursor_.reporter();
  reporter.console();
  reporter.remark("*********WARNING*********");
  cursor_.warn("Before version 1.2, +/- was ignored if octave was!");
  reporter.remark("explicitly specified.  May need to edit old editions");
}

int NoteScanner::duration_of(const Symbol& symbol) {
  const auto written = [&](int dots) {
    // The difference leads back to the digit: given in column 3 with the cursor now in column 6,
    // it is -3.
    return music::with_dots(input::note_value(cursor_, duration_digit_, duration_column_ - cursor_.column()), dots);
  };
  if (symbol.begins) return music::first_of_pair(*symbol.begins, written(symbol.dots));
  if (symbol.completes && symbol.tuplet) cursor_.fail("An xtuplet cannot be the second note of a pair!", -1);
  if (symbol.completes) return music::second_of_pair(*symbol.completes, last_.duration);
  // A whole-bar rest also sets the digit for the notes after it that give none.
  if (symbol.whole_bar) duration_digit_ = music::digit_after_whole_bar(bars_.bar_length());
  return symbol.whole_bar || symbol.multibar ? bars_.bar_length() : written(symbol.dots);
}

/// Every voice must fill the bar of a multibar rest with a single rest.
void NoteScanner::check_multibar_rest_is_kept(const Symbol& symbol) {
  const std::optional<music::MultibarRest>& rest = bars_.multibar_rest();
  if (!rest || rest->bar != bars_.bar_in_block()) return;
  const bool alone = symbol.duration == bars_.bar_length() && !symbol.tuplet;
  if (!alone || !(symbol.multibar || symbol.whole_bar)) multibar_rest_broken_ = true;
}

void NoteScanner::count_last() {
  const Symbol& symbol = last_;
  // in_forced_beam was noted when the note was begun, so a later detached "." is still checked
  // against the beam state of its own note.
  if (symbol.in_forced_beam && symbol.duration >= music::quarter && !symbol.tuplet) {
    cursor_.fail("Unbeamable thing in forced beam!");
  }
  // Must precede add(), since would_end_bar() is asked about a duration that isn't counted yet.
  if (switches_.watches_bar_lines()) switches_.pass_note(cursor_, bars_.would_end_bar(symbol.duration));
  if (symbol.tuplet) return bars_.add(symbol.duration, music::share_out(symbol.duration, tuplet_shares_));
  bars_.add(symbol.duration, std::array{static_cast<float>(symbol.duration)});
}

}  // namespace tov::scan
