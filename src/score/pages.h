// The pages: when one is full, the space at its foot, and the staff distance and titles of the next.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "common/reporter.h"
#include "layout/layout.h"
#include "music/block.h"
#include "scan/survey.h"
#include "score/titles.h"
#include "tex/document.h"
#include "tex/numbers.h"

namespace tov::score {

/// In interlines.
inline constexpr int shrunk_staff_distance = 10;

/// A page with too little on it keeps its staves together at the top, instead of spreading them out. What decides is
/// the distance that would fill the page, before any factor that the user gave.
bool is_shrunk(const layout::Page& page, bool allowed);

/// The compact distance or the one that fills the page, times the user's factor. In interlines.
float chosen_staff_distance(const layout::Page& page, bool shrunk);

/// The argument of \interstaff, in which a large ensemble stands a little closer.
tex::Fixed printed_staff_distance(float distance, const scan::Survey& survey);

class Pages {
 public:
  Pages(tex::Document& document, const scan::Survey& survey, std::span<const layout::Page> pages, Reporter& reporter);

  /// Notes the block's titles and its wishes for the next page break.
  void start_block(const music::Block& block);

  void add_system() { ++systems_; }
  bool is_full() const { return systems_ == page().systems; }
  bool at_first_of_several_systems() const { return systems_ == 1 && page().systems > 1; }
  float staff_distance() const { return staff_distance_; }
  int index() const { return index_; }
  bool is_compact() const { return shrunk_; }

  /// Between the end of one system and the start of the next.
  void turn(const music::Style& style);
  /// The heading, if any, is the one that the page's first system shows. Where the title block of the piece stands
  /// there, returns the room that the heading adds to it, in interlines.
  std::optional<float> write_top(const music::Block& block, const music::HeaderText* heading);
  void end_last();

 private:
  const layout::Page& page() const { return pages_[index_]; }
  void open(bool may_shrink);
  void write_foot(std::string_view ending);
  void write_skip(float internotes);

  tex::Document& document_;
  const scan::Survey& survey_;
  std::span<const layout::Page> pages_;
  Titles titles_;

  int index_ = 0;
  int systems_ = 0;  // begun on this page
  bool shrunk_ = false;
  float staff_distance_ = 0;
  music::PageSkips skips_;  // for the next break only
  float next_factor_ = 0;   // on the next page's staff distance; 0 for none
};

}  // namespace tov::score
