// The whole input, held as lines that both passes read. Each line knows where it came from.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "common/numbers.h"
#include "common/reporter.h"

namespace tov::input {

inline constexpr int line_columns = 128;
/// A blank that follows every line, so that a full line ends where it ends.
inline constexpr int line_end = line_columns + 1;

struct StoredLine {
  std::string_view text;           // cut at `line_columns`, without trailing blanks
  int file_line = 0;               // from 1, in its own file
  int include_depth = 0;           // 1 for a line of a file that the input includes, 2 for one that that file includes
  bool has_been_expanded = false;  // its include command has spliced its file
  bool too_long = false;           // the file's line went on beyond `line_columns`
  bool has_control_character = false;  // in `text`; it may be a tab, which reads as a blank

  bool included() const { return include_depth > 0; }
};

class LineStore {
 public:
  /// Takes the text of the input file, and drops its comment lines.
  LineStore(std::string text, Reporter& reporter);
  LineStore(const LineStore&) = delete;
  LineStore& operator=(const LineStore&) = delete;

  /// Puts an include file's lines, comments and all, before line `index`, whose line before names the file. Echoes
  /// them, and returns their number.
  int splice(int index, std::string text, Reporter& reporter);
  void mark_expanded(int index) { lines_[index].has_been_expanded = true; }

  /// Ends the last voice of an input that lacks its final "/".
  void supply_final_slash();
  /// Some editors leave a last line "  /" after the real end of the music.
  void drop_stray_last_line(Reporter& reporter);

  int size() const { return count_of(lines_); }
  /// Not counting a supplied final slash, which belongs to the line before it.
  int lines_read() const { return size() - (slash_supplied_ ? 1 : 0); }
  const StoredLine& operator[](int index) const { return lines_[index]; }

 private:
  std::vector<StoredLine> split(std::string text, int include_depth);
  void make_room(const std::vector<StoredLine>& more, Reporter& reporter);

  std::deque<std::string> files_;  // own the text of the lines
  std::vector<StoredLine> lines_;
  int characters_ = 0;
  bool slash_supplied_ = false;
};

}  // namespace tov::input
