/*
 * Gathers bar symbols on the next note, and voltas in a list of the block that is kept in order of
 * bars. Since a symbol may turn out to have no note after it, its last letter is remembered with
 * the count of notes before it. At the end of the voice that count tells whether the symbol closes
 * the block.
 */
#include "parse/bar_lines.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace tov::parse {
namespace {

constexpr int max_volta_length = 20;

constexpr std::string_view stray_volta = "WARNING: Volta is not at the start of a bar, and is ignored!";

}  // namespace

void BarLines::read_symbols() {
  music::BarSymbols& symbols = voice_.next().bar_symbols;
  for (char letter = cursor_.take(); letter != ' '; letter = cursor_.take()) {
    // The flags only accumulate, so several symbols before the same note add up.
    symbols.left_repeat |= letter == 'l';
    symbols.right_repeat |= letter == 'r';
    symbols.double_bar |= letter == 'd';
    symbols.final_bar |= letter == 'D';
    symbols.invisible |= letter == 'z';
    last_letter_ = {letter, cursor_.spot(), voice_.count()};
  }
}

void BarLines::read_volta() {
  if (!voice_.at_bar_line()) {
    cursor_.warn(stray_volta);
    return cursor_.skip_to_blank();
  }
  music::Volta& volta = volta_at(voice_.bar());
  std::string text;
  for (char c = cursor_.take(); c != ' '; c = cursor_.take()) {
    if (c == 'b' || c == 'x') {
      volta.ends = true;
      volta.ends_closed |= c == 'b';
    } else if (count_of(text) < max_volta_length) {
      text += c;
    }
  }
  // An ending alone has no text, and leaves a start that was already given for this bar as it was.
  if (!text.empty()) volta.starts_with = std::move(text);
}

music::Volta& BarLines::volta_at(int bar) {
  std::vector<music::Volta>& voltas = block_.voltas;
  // The lower bound is either the bar's own volta or the place that keeps the order, so a second
  // symbol for a bar adds to the first.
  auto volta = std::ranges::lower_bound(voltas, bar, {}, &music::Volta::bar);
  if (volta == voltas.end() || volta->bar != bar) volta = voltas.emplace(volta);
  volta->bar = bar;
  return *volta;
}

void BarLines::end_voice() {
  // The exchange empties the memory for the next voice. An equal count means that no note has come
  // since the letter.
  if (const auto last = std::exchange(last_letter_, std::nullopt); last && last->notes_before == voice_.count()) {
    // A left repeat wins over whatever letter came after it.
    block_.closing_symbol = voice_.next().bar_symbols.left_repeat ? 'l' : last->letter;
    block_.closing_spot = last->spot;
  }
  // The list is sorted, so a volta for a bar that never came can only be at its back.
  if (!block_.voltas.empty() && block_.voltas.back().bar >= voice_.bar()) {
    cursor_.warn(stray_volta);
    block_.voltas.pop_back();
  }
}

}  // namespace tov::parse
