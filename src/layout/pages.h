// Deals systems out to pages, and shares each page's free height between glue and staff distance: first by what the
// layout expects, then again for a page that TeX would find too full.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "common/reporter.h"
#include "layout/layout.h"
#include "scan/survey.h"

namespace tov::layout {

std::vector<Page> plan_pages(const scan::Survey& survey, std::span<const scan::ForcedBreak> breaks);

/// What a system holds beyond its staves, in interlines: above the top line of its top staff (with any skip before
/// it), and below the bottom line of its bottom staff.
struct SystemReach {
  float above = 0;
  float below = 0;
};

/// What the score writer found on one page.
struct WrittenPage {
  std::vector<SystemReach> systems;
  std::vector<int> staves;  // of each system
  bool has_titles = false;  // the title block of the piece stands on it
  float heading_room = 0;   // by which a heading under the titles raises them, in interlines
  bool compact = false;     // its staves stand close, and the rest is left empty
  bool closes_up = false;   // TeX may shrink the space between its systems to nothing, as it does for equal spacing
};

/// The height of the page as TeX stacks it, in interlines: the staves at the page's distance and what they hold, the
/// glue above the first system (which stands with the titles over its top staff) and \lineskip between the systems.
/// The skip under the last system is left out, as TeX drops it where the page breaks before it.
float stacked_height(const scan::Survey& survey, const Page& page, const WrittenPage& written);

/// The pages again, where one holds more than TeX can take: that one's staves and glue are made as large as TeX can
/// hold, so that its systems stand as close as they must. Where even the closest staves leave too little room, it is
/// left and the user is told. Returns nothing where every page fits.
std::optional<std::vector<Page>> refit_pages(const scan::Survey& survey, std::span<const Page> pages,
                                             std::span<const WrittenPage> written, Reporter& reporter);

}  // namespace tov::layout
