// How the piece is dealt out to systems and pages, and how each system is spaced.
#pragma once

#include <span>
#include <vector>

#include "common/reporter.h"
#include "common/spacing_law.h"
#include "input/line_store.h"
#include "layout/bar_width.h"
#include "scan/survey.h"

namespace tov::layout {

/// How a page's free height is shared out, in units of glue.
namespace glue {
inline constexpr float top = 0.5F;
inline constexpr float bottom = 0.25F;
inline constexpr float after_instrument = 0.4F;
inline constexpr float after_title = 0.4F;
inline constexpr float after_composer = 0.2F;
}  // namespace glue

/// Of an ordinary bar line, in points.
inline constexpr float bar_line_points = 0.4F;

/// Lengths are in interlines.
struct Page {
  int systems = 0;
  float top_glue = 0;
  float staff_distance = 0;         // that fills the page, from one staff's bottom line to the next one's
  float staff_distance_factor = 1;  // "AI" or "Ai", by which the distance that is printed is multiplied
};

/// The points per elemskip are held to six significant digits, and the other reals to four.
struct System {
  int first_bar = 0;
  int bars = 0;
  float points_per_elemskip = 0;  // never 0
  float elastic_elemskips = 0;    // of the notes alone
  float fixed_width = 0;          // in units of the music size
  float indentation = 0;          // of a system that starts a movement; otherwise 0, also for the first
  SpacingLaw law;
};

struct Layout {
  float bar_line_elemskips = 1;  // to five decimals
  float notehead_points = 0;     // to five decimals
  std::vector<Page> pages;
  std::vector<System> systems;
};

/// Negative for a system that is too full for its width. Spaces are divided by it, so it keeps clear of 0.
float points_per_elemskip(float points, float elemskips);

/// The natural width of each of the survey's bars, which the same survey always gives.
std::vector<BarWidth> measure_bars(const scan::Survey& survey);

/// Chooses the number of bars on each system, unless they are given. The store is that of the survey's input, and the
/// widths are its bars'.
Layout plan(const scan::Survey& survey, std::span<const BarWidth> widths, const input::LineStore& store,
            Reporter& reporter, std::span<const int> bars_per_system = {});

}  // namespace tov::layout
