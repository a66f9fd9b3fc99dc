/*
 * Reads a whole x-tuplet and returns how its members share the group. `check_tuplet` first reads
 * the number of places and the first member's options, then steps over the symbols between the
 * notes and adds later members until the places are filled. Symbols in between that are not
 * handled here go to the attachments, under the tuplet setting. The shares are judged together at
 * the end, once the whole group is known.
 */
#include "scan/tuplets.h"

#include "input/groups.h"

namespace tov::scan {
namespace {

using music::TupletShare;

constexpr float max_places = 99;

/// The beams and the strokes of a two-note tremolo, after the "T".
void check_tremolo_counts(Cursor& cursor) {
  // In "T23 " the digits 2 and 3 are checked and the last `take` uses up the blank; a blank after
  // "T" or after the first digit ends the counts sooner.
  if (cursor.expect("0123 ", R"(First char after "T" in xtuplet must be "0"-"3" or blank!)") == ' ') return;
  if (cursor.expect("0123 ", R"(This char must be "0"-"3" or blank!)") == ' ') return;
  cursor.take();
}

/// The number of equal shares in the group. Takes the character after it too.
int read_places(Cursor& cursor) {
  if (cursor.expect("123456789T", R"(First char after "x" in xtuplet must be "1"-"9" or "T"!)") == 'T') {
    check_tremolo_counts(cursor);
    return 2;
  }
  const Number places = cursor.number();
  if (places.value > max_places) cursor.fail("Xtuplet cannot have more than 99 notes!");
  // The character that ended the number is already taken; a letter here is the first of the
  // options read next.
  if (!is_one_of(places.end, " DFnd")) cursor.fail(R"(Only legal characters here are " ","D","F","n"!)");
  return places.rounded();
}

TupletShare read_first_member(Cursor& cursor, bool doubled) {
  music::Tuplet tuplet;
  music::Member first;
  first.doubled = doubled;
  input::read_tuplet_options(cursor, tuplet, first);
  return {first.doubled, first.dotted};
}

/// With the cursor on the note's name.
TupletShare read_later_member(Cursor& cursor) {
  TupletShare share;
  for (char c = cursor.take(); c != ' '; c = cursor.take()) {
    if (input::is_accidental_letter(c)) {
      cursor.take_if('i');
    } else if (is_one_of(c, "<>") || (is_sign(c) && is_digit(cursor.peek()))) {
      read_number(cursor);
    } else if (is_one_of(c, "DF")) {
      share.doubled = true;
    } else if (c == 'd') {
      share.dotted = true;
    } else if (!is_one_of(c, "2345678ulcb+-")) {
      cursor.fail("Illegal option on xtuplet note!");
    }
  }
  return share;
}

/// Returns false if no such symbol starts here.
bool check_symbol_between(Cursor& cursor, Attachments& attachments, bool after_first_member) {
  const char c = cursor.current();
  if (c == 'M') cursor.fail("Macros not yet allowed in xtuplets!");
  if (input::starts_figure(c) && !after_first_member) cursor.fail("Figure in xtup only allowed on 1st note!");
  if (c == '%') {
    if (cursor.column() != 1) cursor.fail(R"(Comment must have "%" in column 1!)");
    cursor.skip_line();
  } else if (c == 'z') {
    cursor.skip_to_blank();
  } else if (c == ']' && cursor.peek() == '[' && cursor.peek(2) == ' ') {
    cursor.skip(2);
  } else {
    return attachments.check(c, Setting::tuplet);
  }
  return true;
}

/// Leaves the cursor on the name of the next member.
void advance_to_member(Cursor& cursor, Attachments& attachments, bool after_first_member) {
  while (const std::optional<char> c = cursor.take_non_blank()) {
    if (input::starts_note(*c)) return;
    if (!check_symbol_between(cursor, attachments, after_first_member)) {
      cursor.fail("In xtup, this character is not allowed!");
    }
  }
  cursor.fail("Input ended inside an xtuplet!");
}

void refuse_visible_rest(const Cursor& cursor) {
  // A rest passes if "b" is the first or second character after "r".
  if (cursor.current() == 'r' && cursor.peek() != 'b' && cursor.peek(2) != 'b') {
    cursor.fail("Sorry, TOV cannot end an xtuplet with a non-blank rest!");
  }
}

/// A dotted member takes half of the next one's share, so both must have a single share to begin with.
bool dots_add_up(const std::vector<TupletShare>& shares) {
  bool after_dotted = false;
  for (const TupletShare& share : shares) {
    if (share.doubled && (share.dotted || after_dotted)) return false;
    if (share.dotted && after_dotted) return false;
    after_dotted = share.dotted;
  }
  // Shares of dotted, plain, plain pass; plain, plain, dotted fail, because nothing follows the
  // last dot to give up its half.
  return !after_dotted;
}

}  // namespace

std::vector<TupletShare> check_tuplet(Cursor& cursor, bool first_doubled, BarCounter& bars, Attachments& attachments) {
  const int places = read_places(cursor);
  std::vector<TupletShare> shares = {read_first_member(cursor, first_doubled)};
  if (is_one_of(cursor.current(), ".,")) cursor.fail("An xtuplet cannot be the first note of a pair!");
  if (places == 1) return {};
  int filled = shares.front().places();
  // With 3 places, a doubled first note counts 2 and one plain note fills the group, so two shares
  // come back. Two plain notes and then a doubled one make 4, which fails below.
  do {
    advance_to_member(cursor, attachments, shares.size() == 1);
    bars.start_note();
    if (count_of(shares) + 1 == places) refuse_visible_rest(cursor);
    shares.push_back(read_later_member(cursor));
    filled += shares.back().places();
  } while (filled < places);
  if (filled > places) cursor.fail("Doubled notes overfill this xtuplet!", -1);
  if (!dots_add_up(shares)) cursor.fail("In xtup, a dotted note must be followed by a plain one!", -1);
  return shares;
}

}  // namespace tov::scan
