/*
 * Turns the text of each file into cut, numbered lines and keeps them in one list. `split` moves
 * the text into `files_` and makes views into it, `make_room` checks the limits, and only then do
 * a file's lines join `lines_`. The views stay valid because a deque does not move its strings
 * when it grows at the end. References to a `StoredLine` do not: an insertion can move the lines.
 */
#include "input/line_store.h"

#include <algorithm>
#include <utility>

#include "common/text.h"

namespace tov::input {
namespace {

constexpr int max_lines = 9599;
constexpr int max_characters = 131072;

/// Takes the first line off the text.
std::string_view take_line(std::string_view& text) {
  std::string_view line = text.substr(0, text.find('\n'));
  // The last line may lack its line feed, so no more is removed than is there.
  text.remove_prefix(std::min(line.size() + 1, text.size()));
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

}  // namespace

LineStore::LineStore(std::string text, Reporter& reporter) {
  std::vector<StoredLine> lines = split(std::move(text), 0);
  make_room(lines, reporter);
  lines_ = std::move(lines);
}

int LineStore::splice(int index, std::string text, Reporter& reporter) {
  // The depth comes from the line before `index`, which must therefore be at least 1.
  const std::vector<StoredLine> lines = split(std::move(text), lines_[index - 1].include_depth + 1);
  make_room(lines, reporter);
  for (const StoredLine& line : lines) reporter.message(line.text);
  lines_.insert(lines_.begin() + index, lines.begin(), lines.end());
  return count_of(lines);
}

void LineStore::supply_final_slash() {
  const StoredLine& last = lines_.back();
  // The new line is built from `last` before the vector grows and the reference becomes invalid.
  lines_.push_back({.text = " /", .file_line = last.file_line, .include_depth = last.include_depth});
  slash_supplied_ = true;
}

void LineStore::drop_stray_last_line(Reporter& reporter) {
  // The size is tested first, because the last condition needs a line before the last.
  if (size() < 2 || lines_.back().text != "  /" || !lines_[size() - 2].text.ends_with('/')) return;
  reporter.both(" Removing last line of \"<blank><blank>/\"");
  lines_.pop_back();
}

std::vector<StoredLine> LineStore::split(std::string text, int include_depth) {
  std::string_view rest = files_.emplace_back(std::move(text));
  // Most files hold none, and need no search line by line.
  const bool may_hold_control_characters = has_control_character_within_lines(rest);
  std::vector<StoredLine> lines;
  // Splitting stops at 9600 lines, one over the limit, which is enough for `make_room` to refuse
  // them. Dropped comments still advance `number`, so it stays true to the file.
  for (int number = 1; !rest.empty() && count_of(lines) <= max_lines; ++number) {
    const std::string_view whole = without_trailing_blanks(take_line(rest));
    if (whole.starts_with('%') && include_depth == 0) continue;
    const std::string_view line = cut_to(whole, line_columns);
    // An empty line is stored as one blank. Blanks beyond column 128 do not make a line too long,
    // as `whole` has already lost them.
    lines.push_back({.text = line.empty() ? " " : line,
                     .file_line = number,
                     .include_depth = include_depth,
                     .too_long = count_of(whole) > line_columns,
                     .has_control_character =
                         may_hold_control_characters && find_control_character(line) != std::string_view::npos});
  }
  return lines;
}

void LineStore::make_room(const std::vector<StoredLine>& more, Reporter& reporter) {
  int lines = size();
  for (const StoredLine& line : more) {
    // This total runs on from file to file, whereas the lines are counted afresh from those
    // already stored.
    characters_ += count_of(line.text);
    if (characters_ > max_characters) reporter.fail_on_console("Too many characters in file, stopping");
    if (++lines > max_lines) reporter.fail("Too many lines in input file");
  }
}

}  // namespace tov::input
