/*
 * Writes the stored symbols out in order, each step taking a few from the front: it plays a macro
 * that matches them, records a new one, moves them to an include file or types a single symbol.
 * Whichever way is taken, reading the files gives the same series of symbols. Tuplets are kept
 * whole, because no command may stand inside one.
 */
#include "random/typist.h"

#include <algorithm>

#include "common/text.h"

namespace tov::test::random {
namespace {

constexpr int columns_beside_lyrics = 60;  // which count for more than their own length

// Without a newline rfind gives npos, and npos + 1 is 0, so the whole file is the line. The view
// is valid only until the file grows.
std::string_view last_line(std::string_view file) { return file.substr(file.rfind('\n') + 1); }

void end_line(std::string& file) {
  if (!last_line(file).empty()) file += '\n';
}

/// An "M" would end the macro, and a backslash that starts no TeX string would hide its end.
bool can_be_recorded(std::string_view text) {
  return text.find('M') == std::string_view::npos && (text.starts_with('\\') || text.find('\\') == text.npos);
}

}  // namespace

std::map<std::string, std::string> Typist::files(std::string opening) {
  // The macros keep spans into symbols_, so no symbol may be added once this has begun.
  for (Run left = symbols_; !left.empty();) left = left.subspan(type_next(left, opening));
  files_["piece.tov"] = std::move(opening);
  return std::move(files_);
}

int Typist::type_next(Run left, std::string& file) {
  int taken = 0;
  if (!left.front().in_tuplet) {
    taken = play_macro(left, file);
    if (taken == 0 && dice_.wants(Feature::macros)) {
      taken = dice_.one_in(10) ? include(left, file) : record_macro(left, file);
    }
  }
  if (taken == 0) type(left.front(), file);
  return std::max(taken, 1);
}

int Typist::play_macro(Run left, std::string& file) {
  for (const auto& [number, run] : macros_) {
    // A run that reaches the end of the symbols is refused, so left[run.size()] exists. The symbol
    // after it must not be in a tuplet, or the next command could fall inside one.
    if (run.size() >= left.size() || left[run.size()].in_tuplet) continue;
    if (!std::ranges::equal(run, left.first(run.size()))) continue;
    type({concat("MP", number)}, file);
    return count_of(run);
  }
  return 0;
}

int Typist::record_macro(Run left, std::string& file) {
  const Run run = short_run(left);
  const auto is_recordable = [](const Symbol& symbol) { return !symbol.own_lines && can_be_recorded(symbol.text); };
  if (run.size() == left.size() || !std::ranges::all_of(run, is_recordable)) return 0;
  const int number = dice_.between(1, 20);
  const bool silently = dice_.one_in(3);
  macros_[number] = run;
  type({concat(silently ? "MS" : "MR", number)}, file);
  for (const Symbol& symbol : run) type(symbol, file);
  type({"M"}, file);
  // A silent recording plays nothing, so the symbols still have to be played. The new macro fits
  // them, so play_macro finds at least this one and does not return 0.
  return silently ? play_macro(left, file) : count_of(run);
}

int Typist::include(Run left, std::string& file) {
  const Run run = short_run(left);
  // Made before files_ gets the new entry, so the names run part0, part1 and so on.
  const std::string name = concat("part", count_of(files_));
  for (const Symbol& symbol : run) type(symbol, files_[name]);
  end_line(files_[name]);
  type({"AR" + name}, file);
  end_line(file);
  return count_of(run);
}

Typist::Run Typist::short_run(Run left) {
  // The size drawn is a minimum: the next line lets the run grow until it does not end inside a
  // tuplet.
  int size = std::min(dice_.pick({1, 1, 2, 5, 20}), count_of(left));
  while (size < count_of(left) && left[size].in_tuplet) ++size;
  return left.first(size);
}

void Typist::type(const Symbol& symbol, std::string& file) {
  const std::string_view line = last_line(file);
  const bool has_lyrics = symbol.text.starts_with('"') || line.find('"') != line.npos;
  const int columns = has_lyrics ? std::min(columns_, columns_beside_lyrics) : columns_;
  // The 1 is for the space before the symbol. A symbol longer than the limit still goes on a line
  // by itself.
  if (symbol.own_lines || count_of(line) + 1 + count_of(symbol.text) > columns) {
    end_line(file);
    if (dice_.one_in(20)) file += dice_.spell("{% bar 12|%a remark|}\n");
  }
  // The last line is looked up again, because end_line or a remark may have started a new one.
  append(file, last_line(file).empty() ? "" : " ", symbol.text);
  if (symbol.own_lines || symbol.text.starts_with('/')) end_line(file);
}

}  // namespace tov::test::random
