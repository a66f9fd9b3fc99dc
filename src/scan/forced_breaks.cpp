#include "scan/forced_breaks.h"

#include <string>

namespace tov::scan {
namespace {

using input::nonzero_digits;

/// One digit, or a colon and two. `what` and `what_after_colon` name the number in a message.
int read_instrument_figure(Cursor& cursor, std::string_view what, std::string_view what_after_colon) {
  constexpr std::string_view where = " at movement break!";
  const char first = cursor.take();
  if (is_nonzero_digit(first)) return digit_value(first);
  if (first != ':') cursor.fail(concat("Illegal ", what, ' ', first, where));
  const char tens = cursor.take();
  const char units = cursor.take();
  if (!is_one_of(tens, "12") || !is_digit(units)) {
    cursor.fail(concat("Illegal ", what_after_colon, ' ', tens, units, where));
  }
  return 10 * digit_value(tens) + digit_value(units);
}

/// After the "n". Returns the number of staves.
int read_instrument_set(Cursor& cursor, const music::Ensemble& original) {
  const int count = read_instrument_figure(cursor, "new number of instruments", "new number of instruments");
  if (count > original.instruments()) cursor.fail("New number of instruments must be <= original!");
  int staves = 0;
  for (int i = 0; i < count; ++i) {
    const int number = read_instrument_figure(cursor, "instrument number", "2-digit instrument number");
    if (number > original.instruments()) cursor.fail("New instrument number must be <= original noinst!");
    staves += original.staves_of(number - 1);
    if (staves > original.staves()) cursor.fail("New number of staves must be <= original!");
  }
  for (int staff = 0; staff < staves; ++staff) {
    cursor.expect("tsmanrbf01234567", "Must have t,s,m,a,n,r,b,f or 1-7 as clef symbol here!");
  }
  return staves;
}

class BreakScanner {
 public:
  BreakScanner(Cursor& cursor, VoiceOrder& voices, const BarCounter& bars, const Survey& survey)
      : cursor_(cursor), voices_(voices), bars_(bars), setup_(survey.setup), earlier_(survey.forced_breaks) {}

  ForcedBreak read() {
    ForcedBreak result = {.bar = bars_.bar_in_piece(), .system = read_system()};
    if (cursor_.current() == 'P') result.page = read_page();
    if (!is_one_of(cursor_.current(), " M")) cursor_.fail("Illegal character in linebreak symbol!");
    if (cursor_.current() == 'M') result.movement_indentation = read_movement();
    result.staves = voices_.staves();
    return result;
  }

 private:
  /// What the latest break that has this field gave it.
  template <typename Value>
  Value latest(std::optional<Value> ForcedBreak::*field, Value otherwise) const {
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
    if (!answer.starts_with('y') && !answer.starts_with('Y')) throw Fatal{};
  }

  int read_page() {
    const int number = expect_number(cursor_, nonzero_digits, "Need integer to define forced page break!").rounded();
    if (number > setup_.pages) cursor_.fail("Forced page break at page num > npages!", -1);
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
    if (!voices_.in_bottom_voice() || bars_.voice_has_notes()) {
      cursor_.fail("New instruments only OK in voice 1, at start of block!");
    }
    voices_.start_block(read_instrument_set(cursor_, setup_.ensemble));
  }

  Cursor& cursor_;
  VoiceOrder& voices_;
  const BarCounter& bars_;
  const input::Setup& setup_;
  const std::vector<ForcedBreak>& earlier_;
};

}  // namespace

void scan_forced_break(Cursor& cursor, VoiceOrder& voices, const BarCounter& bars, Survey& survey) {
  survey.forced_breaks.push_back(BreakScanner(cursor, voices, bars, survey).read());
}

}  // namespace tov::scan
