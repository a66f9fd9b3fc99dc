/*
 * Reads an "A" command: option letters one after another, until a blank or one of "N", "R" and
 * "T", which end it. Results go into the Survey, while some options are merely checked for form.
 * first_block limits a few of them to the first input block. staff_distance_given_ lasts as long
 * as the scanner, so an "i" or "I" in one command affects an "e" in a later one.
 */
#include "scan/options.h"

#include "input/include_files.h"

namespace tov::scan {
namespace {

using input::digits_and_point;

constexpr int large_ensemble_staves = 8;

constexpr PageSize a4_page = {.width = 499, .height = 745, .left_offset = -24, .top_offset = -24};
constexpr PageSize letter_offsets = {.left_offset = -25, .top_offset = -45};

/// As in AN12"name", which names the file of an instrument's part.
void check_part_name(Cursor& cursor) {
  if (cursor.column() != 2) cursor.fail(R"("AN" must start in column 1!)");
  // In AN12" the character at 2 is the "2", so there are two digits and the quote must be at 3; in
  // AN1" it is the quote itself, so there is one.
  const int digits = is_one_of(cursor.peek(2), "012") ? 2 : 1;
  if (!is_nonzero_digit(cursor.peek()) || cursor.peek(digits + 1) != '"') {
    cursor.fail(R"("AN" must be followed by inst. #, then quote!)");
  }
  // The check above found the opening quote, so the line is long enough; for 12"name" this leaves
  // name".
  const std::string_view after_quote = cursor.rest_of_line().substr(digits + 1);
  if (!is_one_of('"', after_quote)) cursor.fail(R"(In "AN", file name must be in quotes!)");
  cursor.skip_line();
}

void check_page_skips(Cursor& cursor) {
  constexpr std::string_view no_sign = R"(Only "+" or "-" is allowed here!)";
  cursor.expect(input::signs, no_sign);
  const Number before =
      expect_number(cursor, digits_and_point, R"(A number for vert shift before \eject must start here!)");
  // The sign that ends the first number also introduces the second, as in "V+5-3".
  if (!is_sign(before.end)) cursor.fail(no_sign);
  expect_number(cursor, digits_and_point, R"(A number for vert shift after \eject must start here!)");
  cursor.give_back();
}

[[noreturn]] void refuse_option(const Cursor& cursor) {
  cursor.report(R"(After "A" must follow one of abcdeiILNprRsSTvV!)");
  cursor.reporter().fail("For AS, since ver. 2.7, must only have noinst args.");
}

}  // namespace

void OptionScanner::scan(int staves, bool first_block) {
  while (!is_one_of(cursor_.take(), " NRT")) read_option(staves, first_block);
  switch (cursor_.current()) {
    case 'N': check_part_name(cursor_); break;
    case 'R': input::include_named_file(store_, cursor_); break;
    case 'T': survey_.tuplet_macros = true; break;
    default: break;
  }
}

void OptionScanner::read_option(int staves, bool first_block) {
  switch (cursor_.current()) {
    // Holds from eight staves on, unless a staff distance was given; an "i" or "I" after the "e"
    // clears it again, so their order doesn't matter.
    case 'e': survey_.large_ensemble = staves >= large_ensemble_staves && !staff_distance_given_; break;
    case 'v':
      if (first_block) survey_.first_page_may_shrink = false;
      break;
    case 'a': read_bar_line_space(); break;
    case 'i': read_first_page_factor(first_block); break;
    case 'I': survey_.page_factor = read_staff_distance_factor(); break;
    case 'o': survey_.optimise = true; break;
    case 'S': read_staff_sizes(); break;
    case 'p': read_postscript_options(); break;
    case 'c': read_paper(); break;
    case 'V': check_page_skips(cursor_); break;
    default:
      if (!is_one_of(cursor_.current(), "rbsdK")) refuse_option(cursor_);
  }
}

float OptionScanner::read_staff_distance_factor() {
  staff_distance_given_ = true;
  survey_.large_ensemble = false;
  return read_number(cursor_);
}

void OptionScanner::read_first_page_factor(bool first_block) {
  // Read in later blocks too, since the cursor must pass the number.
  const float factor = read_staff_distance_factor();
  if (first_block) survey_.first_page_factor = factor;
}

void OptionScanner::read_bar_line_space() {
  cursor_.expect(digits_and_point, R"(After "Aa", need decimal number!)");
  survey_.bar_line_elemskips = cursor_.number_only().value;
}

void OptionScanner::read_staff_sizes() {
  for (int instrument = 0; instrument < survey_.setup.ensemble.instruments(); ++instrument) {
    const char size = cursor_.expect("-0st", R"(After "AS", need nv instances of "s,t,-,0"!)");
    // One character per instrument: "-0t" makes the first small, leaves the second as it was and
    // makes the third tiny.
    if (size != '0') survey_.staff_sizes[instrument] = size == 't' ? StaffSize::tiny : StaffSize::small;
  }
}

void OptionScanner::read_postscript_options() {
  survey_.postscript_slurs = true;
  while (is_sign(take_past(cursor_, "lh"))) cursor_.expect("shtc", R"(Only letters allowed here are "s","h","t","c"!)");
  // The first character that belongs to no "p" option goes back to scan().
  cursor_.give_back();
}

void OptionScanner::read_paper() {
  if (cursor_.expect("l4", R"(Only "l" or "4" is allowed here!)") == '4') {
    survey_.page_size = a4_page;
    return;
  }
  // Width and height stay as they are for "l".
  survey_.page_size.left_offset = letter_offsets.left_offset;
  survey_.page_size.top_offset = letter_offsets.top_offset;
}

}  // namespace tov::scan
