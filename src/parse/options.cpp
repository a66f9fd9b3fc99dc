/*
 * Works through a string of option letters up to a blank or a "T". Some options set fields of the
 * block or its style, some change the shared staves or slurs, and others write TeX lines to the
 * document at once. An option with an argument must read all of it, because whatever it leaves
 * behind is taken as the next option letter.
 */
#include "parse/options.h"

#include <utility>

#include "common/text.h"
#include "parse/reading.h"

namespace tov::parse {

void Options::read(bool in_first_block) {
  for (char letter = cursor_.take(); !is_one_of(letter, " T"); letter = cursor_.take()) {
    // Both letters give up the rest of the line, including any options still on it.
    if (is_one_of(letter, "NR")) return cursor_.skip_line();
    read_option(letter, in_first_block);
  }
}

void Options::read_option(char letter, bool in_first_block) {
  music::Style& style = block_.style;
  switch (letter) {
    case 'r': style.relative_accidentals = true; return document_.line("\\relativeaccid%");
    case 'b': style.big_accidentals = true; return document_.line("\\bigaccid%");
    case 's': style.small_accidentals = true; return;
    case 'd': style.lower_dots = true; return;
    // This and "K" are toggles, so giving the letter twice restores the earlier setting.
    case 'v': style.may_shrink = !style.may_shrink; return;
    case 'K': style.keyboard_rests = !style.keyboard_rests; return;
    case 'I': style.staff_distance_factor = read_number(cursor_); return;
    case 'i':
      // The number is read in every block to move the cursor past it, but is kept only after the
      // first.
      if (const float factor = read_number(cursor_); !in_first_block) block_.next_page_factor = factor;
      return;
    // The arguments of "a" and "c" are dropped; reading them keeps them from being taken for
    // options.
    case 'a': read_number(cursor_); return;
    case 'c': cursor_.take(); return;
    case 'S': return read_sizes();
    case 'V': return read_page_skips();
    case 'e': return space_equally();
    case 'p': return read_postscript_options();
    default: return;
  }
}

void Options::read_sizes() {
  // Takes one letter for each player, with no separators. For three players "-t0" gives small,
  // tiny and full size.
  for (int player = 0; player < players_; ++player) {
    const char letter = cursor_.take();
    staves_.set_size(player, is_one_of(letter, "-s") ? small_size : letter == 't' ? tiny_size : 1);
  }
}

void Options::read_page_skips() {
  // A single number counts as the skip before, and the one after is then 0.
  const float before = read_if_signed(cursor_).value_or(0);
  block_.page_skips = {before, read_if_signed(cursor_).value_or(0)};
}

void Options::space_equally() {
  block_.style.equal_spacing = true;
  const music::Ensemble& ensemble = staves_.ensemble();
  document_.line(R"(\global\parskip 0pt plus 12\Interligne minus 99\Interligne%)");
  document_.line(R"(\def\upstrut{\znotes)", ensemble.separators_up_to(ensemble.staves() - 1),
                 R"(\zcharnote{\upamt}{~}\en}%)");
}

void Options::read_postscript_options() {
  // The defaults go out once and ahead of the first switches, so that in "p+s" the \Sluradjust
  // comes after the \Nosluradjust and overrides it.
  if (!std::exchange(postscript_defaults_written_, true)) document_.line(R"(\Nosluradjust\Notieadjust\nohalfties)");
  while (is_one_of(cursor_.peek(), "+-lh")) {
    switch (const char c = cursor_.take()) {
      case 'l': block_.style.break_slurs = true; break;
      case 'h': block_.style.postscript_header = true; break;
      default: switch_postscript_option(c == '+', cursor_.take());
    }
  }
}

void Options::switch_postscript_option(bool on, char letter) {
  switch (letter) {
    case 's': return document_.line(on ? "\\Sluradjust" : "\\Nosluradjust");
    case 't': return document_.line(on ? "\\Tieadjust" : "\\Notieadjust");
    case 'h': return document_.line(on ? "\\halfties" : "\\nohalfties");
    // Any letter but "s", "t" and "h" ends here, and each occurrence moves the curvature one more
    // step.
    default: return slurs_.step_default_curvature(on ? 1 : -1);
  }
}

}  // namespace tov::parse
