// The line of notes that is being put together. It wraps between pieces, never inside one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/text.h"
#include "tex/document.h"

namespace tov::tex {

class Line {
 public:
  explicit Line(Document& document) : document_(document) {}

  /// Adds the parts as one piece.
  template <typename... Parts>
  void add(const Parts&... parts) {
    const std::size_t start = text_.size();
    append(text_, parts...);
    wrap_before(start);
  }

  /// A piece may also be put together bit by bit: what is appended to `text()` after `start_piece()` is one piece at
  /// `end_piece()`, unless it is empty. Nothing else is added in the meantime. A position in `text()` holds until the
  /// line is ended: a wrap moves nothing.
  std::string& text() { return text_; }
  void start_piece() { piece_start_ = text_.size(); }
  std::size_t piece_start() const { return piece_start_; }
  void end_piece() {
    if (overflows() && text_.size() > piece_start_) end_before(piece_start_);
  }
  /// The same for a piece with a slot for text at `position` of `text()`. Such text seldom comes, so the line wraps as
  /// if there were none.
  TextSlot end_piece_with_text(std::size_t position);

  /// A piece that is only a slot.
  SpaceSlot add_space();
  /// A piece with a slot between two texts.
  LevelSlot add_level(std::string_view before, std::string_view after);

  /// Hands the line to the document with a "%" at its end, even when it is empty.
  void end() { end_before(text_.size()); }
  /// The same for a line whose last piece brought its own "%".
  void end_as_it_is() { hand_over(text_.size(), false); }

  Document& document() const { return document_; }

 private:
  static constexpr std::size_t max_columns = 72;

  int add_slot(std::string_view before, std::size_t columns, std::string_view after);
  void end_before(std::size_t offset) { hand_over(offset, true); }
  bool overflows() const { return text_.size() > line_end_; }
  void wrap_before(std::size_t offset) {
    if (overflows()) end_before(offset);
  }
  /// Hands the text up to `end` to the document as a line, ended by a "%" where `with_percent`. A piece that wrapped
  /// stays where it is, as the start of the next line.
  void hand_over(std::size_t end, bool with_percent);

  Document& document_;
  std::string text_;                    // the line from `line_start_`; before it, lines already handed over
  std::size_t line_start_ = 0;          // in `text_`
  std::vector<Document::Gap> gaps_;     // in `text_`
  std::size_t line_end_ = max_columns;  // in `text_`, that the line may fill up to, less what its slots count for
  std::size_t piece_start_ = 0;         // of the piece that is being put together
};

}  // namespace tov::tex
