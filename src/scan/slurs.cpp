/*
 * Checks a slur or tie symbol from its first character to its end and keeps nothing of it. `run`
 * takes one character at a time and `check_option` hands it to the check for that option, which
 * reads any numbers or letters that belong to it. What is allowed depends on three facts fixed at
 * the start: tie or slur, PostScript or font, inside a tuplet or not. Each check must leave the
 * cursor on the last character it used, since the loop goes on with `take`.
 */
#include "scan/slurs.h"

#include <cmath>

namespace tov::scan {
namespace {

constexpr int max_height = 30;       // in levels
constexpr float max_shift = 6.3F;    // in notehead widths
constexpr float max_midheight = 31;  // in levels

constexpr std::string_view shift_out_of_range = "Slur horiz shift must be in range (-6.3,6.3)!";

constexpr bool is_identifier(char c) { return is_digit(c) || (c >= 'A' && c <= 'Z'); }

class SlurCheck {
 public:
  SlurCheck(Cursor& cursor, bool postscript, Setting setting)
      : cursor_(cursor),
        postscript_(postscript),
        in_tuplet_(setting == Setting::tuplet),
        tie_(cursor.current() == 't') {}

  void run() {
    for (bool first = true; !ends_symbol(cursor_.take()); first = false) check_option(first);
  }

 private:
  // Outside a tuplet "v" ends the symbol as a blank does; inside one it is an ordinary option.
  bool ends_symbol(char c) const { return c == ' ' || (c == 'v' && !in_tuplet_); }
  bool font_tie() const { return tie_ && !postscript_; }

  void check_option(bool first) {
    const char c = cursor_.current();
    if (c == 't' && tie_) cursor_.fail(R"(Cannot use "t" as an option on a tie!)");
    // A first "H" is an identifier, a later one a shape. These tests must stay above
    // `is_identifier`, which also accepts "H".
    if (c == 'H' && first && in_tuplet_) return check_identifier(first);
    if (c == 'H' && first) return;
    if (is_one_of(c, "fhH")) return check_shape();
    if (is_identifier(c)) return check_identifier(first);
    if (is_sign(c)) return check_adjustment();
    if (c == 'p') return check_automatic_adjustment();
    if (c == 's') return check_line_break_shifts();
    if (!is_one_of(c, "udltbnv")) cursor_.fail("Illegal character in slur symbol!");
  }

  void check_shape() {
    if (tie_ && postscript_ && !in_tuplet_) cursor_.fail("Cannot reshape postscript ties this way!");
    if (cursor_.current() == 'H') cursor_.take_if('H');
  }

  void check_identifier(bool first) const {
    if (!first && in_tuplet_) cursor_.fail("Slur ID must be 2nd character in slur symbol!");
    if (!first) cursor_.fail("Slur ID must be second character in slur symbol!");
    if (font_tie()) cursor_.fail("Slur ID not allowed on non-postscript tie!");
  }

  /// The signed numbers are the height, the sideways shift, and then the height of the middle.
  void check_adjustment() {
    // In "s+2-1.5+4:35 " the height is +2, the shift -1.5, the middle height 4, and the curve
    // digits 3 and 5.
    if (font_tie() && !in_tuplet_) cursor_.fail(R"("+|-" for slur height only allowed in "s"-slurs!)");
    ++adjustments_;
    if (adjustments_ == 1) {
      check_height();
    } else if (adjustments_ == 2) {
      check_shift(in_tuplet_ ? "Slur horiz shift must be in the range (-6.3,6.3)!" : shift_out_of_range);
    } else {
      check_midheight();
    }
  }

  void check_height() {
    // Rounded before the test, so 30.4 passes as 30.
    if (std::abs(nearest(read_number(cursor_))) > max_height) {
      cursor_.fail("Magnitude of slur height adjustment cannot exceed 30!");
    }
  }

  void check_shift(std::string_view too_far) {
    if (std::abs(read_number(cursor_)) > max_shift) cursor_.fail(too_far);
  }

  void check_midheight() {
    const Number height = next_number(cursor_);
    if (std::abs(height.value) > max_midheight) cursor_.fail("Slur midheight must be in the range (-31,31)!", -1);
    // `next_number` has taken the character after the number as well. Unless it is the colon, it
    // must go back, or `run` would miss the next option or the closing blank.
    if (height.end != ':') return cursor_.give_back();
    for (int end = 0; end < 2; ++end) cursor_.expect("01234567", "Slur curve parameter must be in range (0,7)!");
  }

  void check_automatic_adjustment() {
    if (!postscript_) cursor_.fail(R"(Must use postscript slurs ("Ap") to use this option!)");
    cursor_.expect(input::signs, R"(Expected "+" or "-" here!)");
    cursor_.expect("st", R"(Expected "s" or "t" here!)");
  }

  void check_line_break_shifts() {
    if (!postscript_) cursor_.fail("May not use linebreak slur options with font-based slurs!");
    cursor_.expect(input::signs, R"(This character must be "+" or "-"!)");
    check_height();
    if (!is_sign(cursor_.peek())) return;
    // Puts the cursor on the second sign, where the shift's number starts. These numbers do not
    // count in `adjustments_`.
    cursor_.skip(1);
    check_shift(shift_out_of_range);
  }

  Cursor& cursor_;
  bool postscript_;
  bool in_tuplet_;
  bool tie_;
  int adjustments_ = 0;
};

}  // namespace

void check_slur(Cursor& cursor, bool postscript, Setting setting) { SlurCheck(cursor, postscript, setting).run(); }

}  // namespace tov::scan
