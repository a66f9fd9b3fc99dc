/*
 * Checks the symbols that belong to a note and gathers what they mean for the whole piece. check
 * picks a routine by the first character, and that routine reads the symbol from the cursor or
 * ends with an error. Findings such as the need for a figure font go into the survey, and user
 * space is added to the bar that the voice has reached. Several symbols need a note before them or
 * a certain voice, which the bar counter and the voice order tell. The segno flag holds for one
 * block, so start_block must clear it.
 */
#include "scan/attachments.h"

#include "input/texts.h"
#include "input/user_spaces.h"
#include "music/clef.h"
#include "scan/graces.h"
#include "scan/ornaments.h"
#include "scan/slurs.h"

namespace tov::scan {
namespace {

constexpr int min_floating_figure_length = 4;  // after the "x"

void check_arpeggio(Cursor& cursor) {
  if (cursor.expect(" -", R"(Expecting "-"!)") == '-') {
    expect_number(cursor, input::digits_and_point, "Expecting number!");
  }
  // The symbol's end is left for the next reader.
  cursor.give_back();
}

void check_floating_figure(const Cursor& cursor, Setting setting) {
  if (setting == Setting::tuplet) cursor.fail("No floating figures in xtuplets!");
  // Only looks ahead, since check_figure reads the same characters afterwards. "x1234" has length
  // 4 and passes, while "x123" has 3 and fails.
  int length = 0;
  while (cursor.peek(length + 1) != ' ') ++length;
  if (length < min_floating_figure_length || cursor.column() + length == input::line_columns) {
    cursor.fail("Cannot have a blank here in floating figure!", length);
  }
}

void check_figure_offset(Cursor& cursor) {
  // The offset is the last part of a figure, so only a blank may end its number.
  if (expect_number(cursor, input::nonzero_digits, "Integer for vertical offset expected here!").end != ' ') {
    cursor.fail("Vertical offset must terminate figure!");
  }
}

}  // namespace

bool Attachments::check(char first, Setting setting) {
  // Slurs and figures are tested first, so a character they claim never reaches the switch.
  if (input::starts_slur(first)) {
    check_slur(cursor_, survey_.postscript_slurs, setting);
    return true;
  }
  if (input::starts_figure(first)) {
    check_figure(setting);
    return true;
  }
  switch (first) {
    case 'o': check_mark(setting); break;
    case '?': check_arpeggio(cursor_); break;
    case 'G': check_grace_group(cursor_); break;
    case '\\': input::read_literal_tex(cursor_); break;
    case '"': check_lyric(); break;
    case 'C': check_clef_change(); break;
    case 'X': check_user_space(); break;
    case 'D':
      check_after_note(R"("D" must not come before any notes have been entered!)");
      input::read_dynamic(cursor_);
      break;
    default: return false;
  }
  return true;
}

void Attachments::check_after_note(std::string_view message) const {
  if (!bars_.voice_has_notes()) cursor_.fail(message);
}

/// musixlyr sings only the last of the lyric strings that start at one note.
void Attachments::check_lyric() {
  // Noted before the string is read, while the cursor still stands at its start. The notes of a
  // voice are counted from 0 in each block, so the bar in the piece is needed to tell blocks
  // apart.
  const Lyric lyric = {cursor_.spot(), voices_.voice_number(), bars_.bar_in_piece(), bars_.voice_notes()};
  input::read_lyric(cursor_);
  const bool replaces = last_lyric_ && last_lyric_->voice == lyric.voice && last_lyric_->bar == lyric.bar &&
                        last_lyric_->notes_before == lyric.notes_before;
  // The warning points back at the earlier string, because that is the one that gets lost.
  if (replaces)
    cursor_.report_at(last_lyric_->spot,
                      "WARNING: Another lyric string follows before the note, so this one is not printed!");
  last_lyric_ = lyric;
}

void Attachments::check_mark(Setting setting) {
  check_after_note(R"("o" must be in same input block, after affected note!)");
  // Must come before the test for "g", so that a segno is not accepted inside an x-tuplet.
  if (setting == Setting::tuplet) return check_tuplet_ornament(cursor_, switches_);
  if (cursor_.take_if('g')) return check_segno();
  check_ornament(cursor_, switches_);
}

void Attachments::check_segno() {
  if (has_segno_) cursor_.fail(R"(Sorry, only one "segno" per input block!)");
  if (!voices_.in_bottom_voice()) cursor_.fail("segno can only be in voice 1!");
  has_segno_ = true;
  if (take_past(cursor_, "-0123456789:") != ' ') cursor_.fail("Illegal character in segno ornament symbol!");
}

void Attachments::check_figure(Setting setting) {
  const bool plain = setting == Setting::plain;
  check_after_note("Cannot put figure before first note in block!");
  // Done before the loop, because the length is measured from the "x" on which the cursor still
  // stands.
  if (cursor_.current() == 'x') check_floating_figure(cursor_, setting);
  // Inside an x-tuplet, figures count only in the bottom voice; elsewhere they count in any voice,
  // until ignore_figures is called.
  if (figures_count_ && (plain || voices_.in_bottom_voice())) survey_.has_figures = true;
  for (char c = cursor_.take(); c != ' '; c = cursor_.take()) {
    // The offset check runs to the closing blank, so there is nothing left for this loop.
    if (c == '+') return check_figure_offset(cursor_);
    if (c == 's') survey_.needs_figure_font = true;
    // The opening character was never taken here, so the "x" in this test is a later one.
    if (is_one_of(c, "0123456789#-n_.:sv") || (c == 'x' && plain)) continue;
    cursor_.fail(plain ? "Illegal character in figure!" : "Illegal character in figure in xtuplet!");
  }
}

void Attachments::check_user_space() {
  const input::SpaceSymbol space = input::read_space_symbol(cursor_, survey_.notehead_points());
  if (space.group) switches_.switch_group_shift(cursor_, space.points.has_value());
  // Spaces in one bar add up, over all voices. The points are read unchecked, so widens_bar() must
  // imply that they were given.
  if (space.widens_bar()) bars_.bar().user_space_points += *space.points;
}

void Attachments::check_clef_change() {
  if (voices_.in_second_voice()) cursor_.fail("Clef change must go in the first voice of the staff!");
  if (!music::clef_named(cursor_.take())) cursor_.fail("Must have t,s,m,a,n,r,b,f or 0-8 after C!");
}

}  // namespace tov::scan
