/*
 * Turns the symbols at a bar line into TeX macros and corrects the system's spacing for their
 * widths. A closing symbol stored by end_block waits in carried_symbol_ until the next bar or the
 * end of the piece takes it up. At the start of a movement, prepare must run before
 * movement_ending, since it leaves the carried symbol alone there and may itself store the 'z'
 * that movement_ending reads.
 */
#include "score/bar_lines.h"

#include <cctype>
#include <string>
#include <utility>

#include "common/text.h"
#include "layout/layout.h"

namespace tov::score {
namespace {

/// The closing symbols in the order in which \newmovement numbers them.
constexpr std::string_view movement_endings = "Ddrbz";

// An empty result means that the symbol cannot end a piece, while a missing symbol gives the
// ordinary ending.
std::optional<std::string_view> piece_ending(std::optional<char> symbol) {
  if (!symbol) return "\\Endpiece";
  switch (*symbol) {
    case 'r': return "\\setrightrepeat\\endpiece";
    case 'd': return "\\setdoublebar\\endpiece";
    case 'b': return "\\endpiece";
    case 'z': return "\\setzalaligne\\Endpiece";
    default: return std::nullopt;
  }
}

/// One character needs no braces, unless it would run on the macro's name.
std::string volta_argument(const std::string& text) {
  // "1" stays bare, but "a" and "12" get braces. The cast is needed because std::isalpha must not
  // be given a negative value.
  const bool bare = text.size() == 1 && std::isalpha(static_cast<unsigned char>(text.front())) == 0;
  return bare ? text : concat('{', text, '}');
}

}  // namespace

void BarLines::prepare(const NextBar& bar) {
  // A copy, so that the carried symbol can be added without changing the note.
  music::BarSymbols symbols = bar.first_note().bar_symbols;
  if (!bar.starts_movement) add_carried_symbol(symbols);
  set_look(symbols, bar);
  for (const music::Volta& volta : bar.block.voltas) {
    if (volta.bar == bar.index) write_volta(volta);
  }
}

void BarLines::complete(const NextBar& bar) {
  // At a system break a repeat in both directions is split: set_look gives the old system the
  // right repeat, and the left one follows here.
  if (bar.starts_system && bar.first_note().bar_symbols.left_repeat) document_.line("\\advance\\barno-1\\leftrepeat");
}

void BarLines::end_block(const music::Block& block) {
  if (!block.closing_symbol) return;
  carried_symbol_ = block.closing_symbol;
  carried_spot_ = block.closing_spot;
}

int BarLines::movement_ending(const NextBar& bar) {
  const music::BarSymbols& symbols = bar.first_note().bar_symbols;
  // Taken even if the bar's own symbols decide the ending, so that it cannot turn up again at a
  // later bar line.
  const char carried = std::exchange(carried_symbol_, std::nullopt).value_or('D');
  // The position in movement_endings is the number: a double bar gives 1, a right repeat 2, and no
  // symbol at all falls back on 'D', which gives 0.
  const std::size_t ending = movement_endings.find(symbols.double_bar ? 'd' : symbols.right_repeat ? 'r' : carried);
  if (ending == std::string_view::npos) throw InputFault{carried_spot_, "Illegal end symbol before \"/\""};
  return static_cast<int>(ending);
}

std::optional<char> BarLines::end_piece() {
  if (volta_open_) document_.line("\\endvoltabox");
  const std::optional<std::string_view> ending = piece_ending(carried_symbol_);
  // A symbol that cannot end the piece still gets the ordinary ending, and is returned to the
  // caller.
  document_.line(ending.value_or("\\Endpiece"));
  return ending ? std::nullopt : carried_symbol_;
}

void BarLines::add_carried_symbol(music::BarSymbols& symbols) {
  // With nothing carried, 'b' leaves the bar's own symbols as they are.
  const char symbol = std::exchange(carried_symbol_, std::nullopt).value_or('b');
  switch (symbol) {
    case 'D': symbols.final_bar = true; break;
    case 'r': symbols.right_repeat = true; break;
    case 'd': symbols.double_bar = true; break;
    case 'b': break;
    default: throw InputFault{carried_spot_, concat("Illegal symbol with \"R\" at end of input block:", symbol)};
  }
}

void BarLines::set_look(const music::BarSymbols& symbols, const NextBar& bar) {
  // The order of the tests sets the precedence: a right repeat hides a double bar, and both hide a
  // final bar.
  if (symbols.left_repeat && !bar.starts_system) {
    if (symbols.right_repeat) {
      set("\\setleftrightrepeat", bar_line_noteheads::two_repeats);
    } else {
      set("\\setleftrepeat", bar_line_noteheads::repeat);
    }
  } else if (symbols.right_repeat) {
    set("\\setrightrepeat", bar_line_noteheads::repeat);
  } else if (symbols.double_bar) {
    set("\\setdoublebar", bar_line_noteheads::double_bar);
  } else if (symbols.left_repeat) {
    return;  // the old system ends with a plain line
  } else if (symbols.final_bar) {
    set("\\setdoubleBAR", bar_line_noteheads::final_bar);
  } else if (symbols.invisible && bar.starts_movement) {
    // No macro is written here; movement_ending finds the 'z' and returns 4.
    carried_symbol_ = 'z';
    spacing_.add({.points = -layout::bar_line_points});
  } else if (symbols.invisible) {
    set("\\setzalaligne", 0);
  }
}

/// The layout has allowed for a plain line, whose place the symbol takes.
void BarLines::set(std::string_view macro, float noteheads) {
  document_.line(macro);
  // An invisible line passes 0 noteheads, which leaves just the plain line's width to take off.
  spacing_.add({.points = noteheads * notehead_points_ - layout::bar_line_points});
}

void BarLines::write_volta(const music::Volta& volta) {
  // The end comes before the start, so one entry can close a volta and open the next at the same
  // bar line.
  if (volta.ends) {
    document_.line(volta.ends_closed ? "\\endvoltabox" : "\\endvolta");
    volta_open_ = false;
  }
  if (!volta.starts_with.empty()) {
    document_.line("\\Setvolta", volta_argument(volta.starts_with), '%');
    volta_open_ = true;
  }
}

}  // namespace tov::score
