/*
 * Turns a forced line break into a ForcedBreak and appends it to the survey. The line number is
 * read first, then an optional page and an optional movement part, in that order. Numbers are
 * checked against the breaks already recorded, which also supply the indentation of a movement
 * that gives none. A movement may replace the instruments too, which changes the VoiceOrder for
 * what follows.
 */
#include "scan/forced_breaks.h"

#include <string>

#include "input/commands.h"

namespace tov::scan {
namespace {

using input::nonzero_digits;

class BreakScanner {
 public:
  BreakScanner(Cursor& cursor, VoiceOrder& voices, const BarCounter& bars, const Survey& survey)
      : cursor_(cursor), voices_(voices), bars_(bars), setup_(survey.setup), earlier_(survey.forced_breaks) {}

  ForcedBreak read() {
    ForcedBreak result = {.bar = bars_.bar_in_piece(), .system = read_system()};
    if (cursor_.current() == 'P') result.page = read_page();
    if (!is_one_of(cursor_.current(), " M")) cursor_.fail("Illegal character in linebreak symbol!");
    if (cursor_.current() == 'M') result.movement_indentation = read_movement();
    // Taken last, because an "n" among the movement options starts a block with other staves.
    result.staves = voices_.staves();
    return result;
  }

 private:
  /// What the latest break that has this field gave it.
  template <typename Value>
  Value latest(std::optional<Value> ForcedBreak::*field, Value otherwise) const {
    // Later breaks overwrite earlier ones, and a break without the field leaves the value as it
    // is.
    for (const ForcedBreak& forced : earlier_) otherwise = (forced.*field).value_or(otherwise);
    return otherwise;
  }

  int read_system() {
    const int number = expect_number(cursor_, nonzero_digits, "Need integer to define forced line break!").rounded();
    if (!earlier_.empty() && earlier_.back().system >= number - 1) {
      cursor_.fail("You already forced a line break at a later line!", -1);
    }
    if (setup_.pages == 0) {
      ask_whether_to_go_on(number);
    } else {
      if (number > setup_.systems) cursor_.fail("Forced line break at line num > nsyst!");
      if (!is_one_of(cursor_.current(), " PM")) cursor_.fail(R"(Must have " ", "P", or "M" here!)");
    }
    return number - 1;
  }

  void ask_whether_to_go_on(int system_number) const {
    Reporter& reporter = cursor_.reporter();
    reporter.console();
    reporter.remark(concat("WARNING! You forced a line break at line ", system_number, " but npage = 0.  Continue?"));
    const std::string answer = reporter.host().read_line();
    // An empty answer counts as a refusal, and Fatal leaves before the break is recorded.
    if (!answer.starts_with('y') && !answer.starts_with('Y')) throw Fatal{};
  }

  int read_page() {
    const int number = expect_number(cursor_, nonzero_digits, "Need integer to define forced page break!").rounded();
    if (number > setup_.pages) cursor_.fail("Forced page break at page num > npages!", -1);
    // With no earlier page the -1 lets page 1, stored as 0, through.
    if (latest(&ForcedBreak::page, -1) >= number - 1) cursor_.fail("Forced page break numbers must increase!", -1);
    return number - 1;
  }

  /// Returns the movement's indentation.
  float read_movement() {
    float indentation = 0;
    for (char c = cursor_.take(); c != ' '; c = cursor_.take()) {
      switch (c) {
        case '+': check_gap(); break;
        case 'i': indentation = read_indentation(); break;
        case 'c': break;
        case 'r': cursor_.expect(input::signs, R"(Must have "+" or "-" after "r" as movement break option!)"); break;
        case 'n': change_instruments(); break;
        default: cursor_.fail("Illegal character after Movement break symbol!");
      }
    }
    // Zero stands for no "i" option: after a movement with "i.2", a plain "M" gets 0.2 again.
    return indentation < tolerance ? latest(&ForcedBreak::movement_indentation, setup_.indentation) : indentation;
  }

  void check_gap() {
    cursor_.expect(nonzero_digits, "Integer required here!");
    cursor_.number_only();
  }

  float read_indentation() {
    cursor_.expect(".123456789", "Decimal number required here!");
    const float indentation = cursor_.number_only().value;
    if (indentation >= 1) cursor_.fail("Indentation at movement break must be <1!");
    return indentation;
  }

  void change_instruments() {
    // The staves are laid out anew, so no voice may have notes in this block yet.
    if (!voices_.in_bottom_voice() || bars_.voice_has_notes()) {
      cursor_.fail("New instruments only OK in voice 1, at start of block!");
    }
    voices_.start_block(input::read_instrument_set(cursor_, setup_.ensemble).original_staves);
  }

  Cursor& cursor_;
  VoiceOrder& voices_;
  const BarCounter& bars_;
  const input::Setup& setup_;
  const std::vector<ForcedBreak>& earlier_;
};

}  // namespace

void scan_forced_break(Cursor& cursor, VoiceOrder& voices, const BarCounter& bars, Survey& survey) {
  // read() finishes before push_back runs, so earlier_ holds just the breaks before this one and
  // stays valid throughout.
  survey.forced_breaks.push_back(BreakScanner(cursor, voices, bars, survey).read());
}

}  // namespace tov::scan
