// X-tuplets and two-note tremolos, each read whole with the symbols between its notes.
#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "common/text.h"
#include "input/groups.h"
#include "input/symbols.h"
#include "parse/note_reader.h"
#include "parse/reading.h"

namespace tov::parse {
namespace {

using music::Note;

constexpr int half_note_digit = 2;

// What a tremolo gets when no digits are typed, by the digit of its note value. Other values have
// no entry here and need both digits.
struct UsualTremolo {
  int value_digit;
  music::Tremolo tremolo;
};

constexpr std::array<UsualTremolo, 3> usual_tremolos = {{
    {half_note_digit, {.beams = 3, .strokes = 0}},
    {4, {.beams = 0, .strokes = 3}},
    {8, {.beams = 1, .strokes = 2}},
}};

}  // namespace

/// With the cursor on the "x" of the last note.
void NoteReader::read_tuplet(const Symbol& first, int duration) {
  // An index and not a reference, because each read_member adds a note and references do not
  // outlast that.
  const int first_note = voice_.count() - 1;
  music::Tuplet tuplet;
  music::Member share = first.share;
  if (cursor_.take_if('T')) tuplet.tremolo = read_tremolo();
  tuplet.hide_number = tuplet.tremolo.has_value();
  const int count = tuplet.tremolo ? 2 : nearest(read_number(cursor_));
  cursor_.take();
  input::read_tuplet_options(cursor_, tuplet, share);
  // The first note alone already fills the tuplet, so no member follows. It ends as an ordinary
  // note, with neither tuplet nor share stored.
  if (count <= share.places()) return end_note(duration);

  attachments_.slurs().give_level(voice_.reference_level());
  // This must come before the loop, while the last note is still the first member.
  voice_.last().member = share;
  int places = share.places();
  // The first note is already counted. With a count of 3 and a second note that takes 2 places,
  // places goes from 1 to 3 and the loop ends with 2 members.
  for (tuplet.members = 1; places < count; ++tuplet.members) {
    read_items_before_member();
    read_member();
    places += voice_.last().member->places();
  }
  // The places really filled, which exceed the count if the last member takes more than was left.
  if (tuplet.number == 0) tuplet.number = places;

  Note& note = voice_.note(first_note);
  // Only the first member holds the tuplet. last_group walks back until it finds it, so it must be
  // in place before share_out.
  note.tuplet = tuplet;
  note.double_dotted = false;
  if (note.rest) note.rest->whole_bar = false;
  end_note(duration);
  share_out(duration);
}

music::Tremolo NoteReader::read_tremolo() {
  const auto* usual = std::ranges::find(usual_tremolos, value_digit_, &UsualTremolo::value_digit);
  music::Tremolo tremolo;
  if (usual != usual_tremolos.end()) {
    tremolo = usual->tremolo;
  } else if (!is_digit(cursor_.peek(1)) || !is_digit(cursor_.peek(2))) {
    cursor_.fail(R"(On this note value, "xT" must be followed by two digits!)");
  }
  // Typed digits overrule the usual values one by one. On value digit 4, "xT2" gives 2 beams and
  // leaves the usual 3 strokes.
  if (is_digit(cursor_.peek())) tremolo.beams = digit_value(cursor_.take());
  if (is_digit(cursor_.peek())) tremolo.strokes = digit_value(cursor_.take());
  // The usual half-note tremolo has 3 beams, so only a typed 0 leads here.
  if (tremolo.beams == 0 && value_digit_ == half_note_digit)
    cursor_.fail("Unbeamed half-note 2-note tremolo forbidden.");
  // Never clears the mark if something else has set it before.
  voice_.last().never_beamed |= tremolo.beams == 0;
  beams_.start_tremolo();
  return tremolo;
}

/// Stops on the member's letter.
void NoteReader::read_items_before_member() {
  // Only a note letter returns normally. A symbol that is not allowed, or no further symbol at
  // all, leaves the loop for the error at the end.
  while (const std::optional<char> symbol = cursor_.take_non_blank()) {
    if (input::starts_note(*symbol)) return;
    if (symbol == '%') {
      cursor_.skip_line();
    } else if (symbol == ']') {
      // The coming member has not been added yet, so this marks the note before the "]".
      voice_.last().beam.thins = true;
      cursor_.skip(2);
    } else if (!attachments_.read(true)) {
      break;
    }
  }
  cursor_.fail("In xtup, this character is not allowed!");
}

void NoteReader::read_member() {
  // The cursor still stands on the letter where read_items_before_member stopped.
  Symbol symbol{.pitch = {cursor_.current()}};
  Note& note = add_note(symbol.pitch.letter);
  beams_.add_member(note);
  for (char c = cursor_.take(); c != ' '; c = cursor_.take()) {
    if (is_digit(c)) {
      // Builds the pitch anew, so whatever earlier suffixes had put into its other fields is lost.
      symbol.pitch = {symbol.pitch.letter, digit_value(c)};
    } else if (c == 'd') {
      symbol.share.dotted = true;
    } else if (!read_member_suffix(note, symbol)) {
      cursor_.fail("Illegal option on xtuplet note!");
    }
  }
  note.member = symbol.share;
  settle_level(note, symbol.pitch);
  attachments_.slurs().give_level(voice_.reference_level());
}

void NoteReader::share_out(int duration) {
  const std::span<Note> members = voice_.last_group();
  std::vector<music::TupletShare> shares;
  // Each member got its share in read_tuplet or read_member, so it is read unchecked. The shares
  // keep the order of the notes, which lets the lengths be given back by index.
  for (const Note& member : members) shares.push_back(*member.member);
  const std::vector<float> lengths = music::share_out(duration, shares);
  for (int member = 0; member < count_of(members); ++member) members[member].length = lengths[member];
}

}  // namespace tov::parse
