/*
 * Builds the text of one symbol from its slot and its spelled head: letter, duration, octave, then
 * the options in random order, and last any tuplet or tremolo. Tuplet members and rests of whole
 * bars take paths of their own. The duration in force is kept at the desk, and what the last rest
 * was is kept here, because both decide whether a later symbol can leave its duration out. Symbols
 * therefore have to be requested in the order in which they are typed.
 */
#include "random/note_symbols.h"

#include <utility>

namespace tov::test::random {
namespace {

using Kind = Slot::Kind;

// Indexed by the binary logarithm of the length in 64ths: a quarter is 16, so index 4 gives '4'.
constexpr std::string_view duration_digits = "63184209";  // from the 64th to the breve

constexpr std::string_view accidental_shift = "{<{|0|1|4}.{1..9}|>.{1..9}|{+|-}{0..30}{+0|-{0..4}}.{0..9}}";
constexpr std::string_view dot_shift = "{+|-}{0..5}{|.5}{|{+|-}{|1}.{1..9}}";
constexpr std::string_view rest_shift = "{+|-}{0..12}";
constexpr std::string_view tuplet_number = "n{||{1..15}}{||f}{|{+|-}{0..20}{|{+|-}{.{1..9}|1.5}}}{||s{+|-}{1..15}}";

}  // namespace

std::string NoteSymbols::note(const Slot& slot, const SpelledHead& head, bool orders_accidentals) {
  if (slot.kind == Kind::member) return member(slot, head);
  if (slot.kind == Kind::whole_bar || slot.kind == Kind::multibar) return whole_bar_rest(slot);
  std::string text = concat(head.letter, duration_digit(slot, head), head.octave_digit, head.octave_signs);
  // This is set only after duration_digit() has read the old value for this symbol.
  after_long_rest_ = slot.rest;
  last_whole_bar_ = 0;

  std::vector<std::string> options = {accidental(head, true), orders_accidentals ? "Ao" : ""};
  if (slot.dots > 0) options.push_back(std::string(slot.dots, 'd') + (slot.rest ? "" : sometimes(dot_shift)));
  if (slot.rest) {
    text += sometimes(rest_shift);
    options.push_back(sometimes("{b|b|o|a}"));
  } else {
    add_note_options(options);
  }
  // Each entry is a whole option, so a shift stays with its own dot or accidental however they are
  // ordered.
  dice_.shuffle(options);
  for (const std::string& option : options) text += option;
  if (slot.kind == Kind::tuplet) text += tuplet(slot);
  if (slot.kind == Kind::tremolo) text += tremolo(slot);
  return text;
}

std::string NoteSymbols::chord_note(const SpelledHead& head) {
  const bool in_tuplet = desk_.typist.in_tuplet();
  // In a tuplet a chord note gets neither the "A" nor, below, a dot with a shift.
  std::string text = concat('z', head.pitch(), accidental(head, !in_tuplet));
  text += sometimes("{r|e}");
  return text + (in_tuplet ? "" : sometimes(concat('d', dot_shift)));
}

std::string NoteSymbols::whole_bar_rest(const Slot& slot) {
  after_long_rest_ = true;
  // Remembers this bar's length for the next call; a rest of several bars stores 0, so the one
  // after it never counts as a repeat.
  const bool repeated = std::exchange(last_whole_bar_, slot.kind == Kind::multibar ? 0 : slot.length) == slot.length;
  if (slot.kind == Kind::multibar) return concat("rm", slot.value);
  // The largest plain value that fits the bar comes into force: a bar of 48 leaves 32, so a half
  // note after it may go without its digit.
  desk_.value_in_force = 1 << floor_log2(nearest(slot.length));
  if (repeated && dice_.one_in(2)) return "r";
  return "rp" + sometimes(concat("{||o|b}{|", rest_shift, '}'));
}

std::string NoteSymbols::member(const Slot& slot, const SpelledHead& head) {
  if (slot.rest) return concat('r', slot.tuplet_goes_on ? sometimes(concat("{b|", rest_shift, '}')) : "b", slot.share);
  const std::string text = concat(head.pitch(), accidental(head, false));
  return concat(text, sometimes("{u|l}"), slot.share);
}

/// An octave digit can only follow it.
std::string NoteSymbols::duration_digit(const Slot& slot, const SpelledHead& head) {
  if (!slot.has_own_duration()) return "";
  const bool holds = std::exchange(desk_.value_in_force, slot.value) == slot.value;
  // A quarter after a quarter may be a bare "g", but with octave digit 5 it has to be "g45". The
  // new value is in force whether or not a digit is typed.
  const bool needed = !holds || !head.octave_digit.empty() || (slot.rest && after_long_rest_);
  return needed || dice_.one_in(4) ? concat(duration_digits[floor_log2(slot.value)]) : "";
}

std::string NoteSymbols::tuplet(const Slot& slot) {
  // The share can stand on either side of the "x" and the number of places, except "d", which only
  // goes last, as in "x3d".
  const bool share_first = slot.share != "d" && dice_.one_in(2);
  const std::string count = share_first ? concat(slot.share, 'x', slot.places) : concat('x', slot.places, slot.share);
  return count + sometimes(tuplet_number);
}

std::string NoteSymbols::tremolo(const Slot& slot) {
  if (slot.value == 32) return dice_.spell("xT{|{1..3}{|{0..3}}}");
  return dice_.spell(slot.value == 8 || slot.value == 16 ? "xT{|{0..3}{|{0..3}}}" : "xT{0..3}{0..3}");
}

std::string NoteSymbols::accidental(const SpelledHead& head, bool may_add_to_automatic) {
  if (head.accidental.empty()) return "";
  const std::string_view added = may_add_to_automatic ? "{|A}" : "";
  return head.accidental + sometimes(concat("{i|c|", added, accidental_shift, "{|c}}"));
}

void NoteSymbols::add_note_options(std::vector<std::string>& options) {
  if (!dice_.wants(Feature::note_options)) return;
  for (const std::string_view pattern : {"{||u|l}", "{|||a}", "{||||r|e}", "{|||T{|{1..4}}}"}) {
    options.push_back(dice_.spell(pattern));
  }
  if (!dice_.one_in(3)) return;
  const bool toggles = dice_.one_in(3);
  // Without a colon, as in "S2", the change is for one note. "S2:" makes it stick, and once it
  // does, the next toggle is a bare "L:" or "S:" that ends it.
  options.push_back(dice_.spell(toggles && stem_change_sticks_ ? "{L|S}" : "{L{0..19}|S{0..3}}{|.5}"));
  if (toggles) options.back() += ':';
  // Flips the flag only if this option was a toggle.
  stem_change_sticks_ = stem_change_sticks_ != toggles;
}

std::string NoteSymbols::sometimes(std::string_view pattern) {
  // In a piece with no liking for note options this is always empty, so whatever has to be typed
  // must not depend on it.
  return dice_.wants(Feature::note_options) ? dice_.spell(pattern) : "";
}

}  // namespace tov::test::random
