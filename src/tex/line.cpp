/*
 * Wraps pieces into lines and hands each finished line, with its slots, to the document's body.
 * Until then a gap's offset counts in `text_`. The usual width of a space or level slot is taken
 * off `line_end_`, which keeps room for text that is not there yet.
 */
#include "tex/line.h"

namespace tov::tex {
namespace {

// The usual widths of the filled slots.
constexpr std::size_t space_columns = 9;
constexpr std::size_t level_columns = 5;

}  // namespace

SpaceSlot Line::add_space() { return {add_slot("", space_columns, "")}; }

LevelSlot Line::add_level(std::string_view before, std::string_view after) {
  return {add_slot(before, level_columns, after)};
}

TextSlot Line::end_piece_with_text(std::size_t position) {
  // The wrap comes first, or `hand_over` would give the new gap to the line that it ends.
  wrap_before(piece_start_);
  gaps_.push_back({position, document_.new_slot()});
  return {gaps_.back().slot};
}

int Line::add_slot(std::string_view before, std::size_t columns, std::string_view after) {
  if (text_.size() + before.size() + columns + after.size() > line_end_) end();
  text_ += before;
  gaps_.push_back({text_.size(), document_.new_slot()});
  text_ += after;
  line_end_ -= columns;
  return gaps_.back().slot;
}

void Line::hand_over(std::size_t end, bool with_percent) {
  std::string& body = document_.text_of(Section::body);
  for (const Document::Gap& gap : gaps_) {
    // With the body at 500, the line's start at 70 and a gap at 82, the slot lands at 512. This
    // must precede the append, which changes `body.size()`.
    document_.gaps_.push_back({body.size() + gap.offset - line_start_, gap.slot});
  }
  body.append(text_.data() + line_start_, end - line_start_);
  body += with_percent ? std::string_view("%\n") : std::string_view("\n");
  if (end == text_.size()) {
    text_.clear();
    line_start_ = 0;
  } else {
    line_start_ = end;
  }
  gaps_.clear();
  line_end_ = line_start_ + max_columns;
}

}  // namespace tov::tex
