#include "layout/pages.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "common/numbers.h"
#include "common/text.h"

namespace tov::layout {
namespace {

// In interlines.
constexpr float staff_height = 4;
constexpr float system_gap = 4;
constexpr float treble_clef_gap = 1.6F;  // more, under a system whose bottom clef reaches down
constexpr float header_height = 5;
constexpr float figures_height = 5.7F;
constexpr float least_staff_gap = 2.714F;
constexpr float staff_gap_per_glue = 1.071F;
constexpr float titles_over_top_line = 4;  // where the title block stands, on level 16 of the top staff
constexpr float line_skip_points = 1;      // TeX's \lineskip between systems that are too tall for \baselineskip
constexpr float rounding_room = 0.05F;     // that a distance or glue may gain when it is printed to tenths

// The heights of the title block's lines.
constexpr float instrument_points = 12;
constexpr float title_points = 21;
constexpr float composer_points = 12;

/// What the title block takes of the first page.
struct TitleRoom {
  float points = 0;
  float glue = 0;
};

TitleRoom title_room(const scan::TitleLines& lines) {
  TitleRoom room;
  const auto add = [&](float points, float glue) { room = {room.points + points, room.glue + glue}; };
  if (lines.instrument) add(instrument_points, glue::after_instrument);
  if (lines.title) add(title_points, glue::after_title);
  if (lines.composer) add(composer_points, glue::after_composer);
  if (!lines.composer && room.points > 0) add(0, glue::after_title);
  return room;
}

/// Where the systems don't come out even, the earlier pages get one fewer.
std::vector<int> systems_per_page(std::span<const scan::ForcedBreak> breaks) {
  std::vector<int> counts;
  int first_system = 0;
  for (const scan::ForcedBreak& forced : breaks.subspan(1)) {
    if (!forced.page) continue;
    const int pages = *forced.page - count_of(counts);
    const int systems = forced.system - first_system;
    for (int page = 0; page < pages; ++page) counts.push_back((systems + page) / pages);
    first_system = forced.system;
  }
  return counts;
}

std::vector<int> staves_per_system(std::span<const scan::ForcedBreak> breaks) {
  std::vector<int> counts;
  for (int i = 1; i < count_of(breaks); ++i) counts.resize(breaks[i].system, breaks[i - 1].staves);
  return counts;
}

float interlines_of(const scan::Survey& survey, float points) {
  return points * staff_height / static_cast<float>(survey.setup.music_size);
}

/// What is left when the staves, and the least room between the systems, are taken off. In interlines.
float free_height(const scan::Survey& survey, float systems, float staves, const TitleRoom& titles, bool first_page) {
  float height = interlines_of(survey, survey.page_size.height) - interlines_of(survey, titles.points) -
                 staff_height * staves - (systems - 1) * system_gap;
  if (survey.setup.clef_of(0).middle_line == music::treble_clef.middle_line) height -= (systems - 1) * treble_clef_gap;
  if (first_page && survey.has_header && titles.points == 0) height -= header_height;
  if (survey.has_figures) height -= systems * figures_height;
  return height;
}

Page fill_page(const scan::Survey& survey, std::span<const int> staves_of_systems, bool first_page) {
  const auto systems = static_cast<float>(staves_of_systems.size());
  const auto staves = static_cast<float>(std::accumulate(staves_of_systems.begin(), staves_of_systems.end(), 0));
  const float staff_gaps = staves - systems;
  const TitleRoom titles = first_page ? title_room(survey.title_lines) : TitleRoom{};
  const float glue_units = systems + titles.glue - 1 + glue::top + glue::bottom;
  const float height = free_height(survey, systems, staves, titles, first_page);

  const float shares = staff_gap_per_glue * staff_gaps + glue_units;
  const float glue_unit = (height - least_staff_gap * staff_gaps) / shares;
  const float staff_gap = (least_staff_gap * glue_units + staff_gap_per_glue * height) / shares;
  const bool has_own_factor = first_page && survey.first_page_factor > 0;
  const float factor = has_own_factor ? *survey.first_page_factor : survey.page_factor;
  return {count_of(staves_of_systems), std::max(0.0F, glue::top * glue_unit), staff_gap + staff_height, factor};
}

/// The part of a page's height that grows with the glue unit u, as fixed + per_glue × u, in interlines.
struct Linear {
  float fixed = 0;
  float per_glue = 0;

  /// The unit at which it reaches the height: infinity where it never does, and below 0 where it is already higher.
  float unit_for(float height) const {
    if (per_glue <= 0) return fixed <= height ? std::numeric_limits<float>::infinity() : -1;
    return (height - fixed) / per_glue;
  }
};

/// A page's height as TeX stacks it. The top of the first system is its own reach or the titles over it, whichever is
/// higher, so the height is the greater of two.
struct Stack {
  Linear under_own_top;
  Linear under_titles;

  float height(float unit) const {
    return std::max(under_own_top.fixed + under_own_top.per_glue * unit,
                    under_titles.fixed + under_titles.per_glue * unit);
  }
  /// The greatest unit at which it is no higher.
  float unit_for(float height) const { return std::min(under_own_top.unit_for(height), under_titles.unit_for(height)); }
};

/// `staff_distance` is the page's, before the factor; where none is given, it grows with the glue unit as the layout
/// shares a page out.
Stack stack_of(const scan::Survey& survey, const Page& page, const WrittenPage& written,
               std::optional<float> staff_distance) {
  if (written.systems.empty()) return {};
  Linear stack;
  for (int i = 0; i < count_of(written.systems); ++i) {
    const auto staff_gaps = static_cast<float>(written.staves[i] - 1);
    stack.fixed += staff_height + written.systems[i].above + written.systems[i].below;
    if (staff_distance) {
      stack.fixed += staff_gaps * *staff_distance * page.staff_distance_factor;
    } else {
      stack.fixed += staff_gaps * (staff_height + least_staff_gap) * page.staff_distance_factor;
      stack.per_glue += staff_gaps * staff_gap_per_glue * page.staff_distance_factor;
    }
  }
  stack.fixed += static_cast<float>(written.systems.size() - 1) * interlines_of(survey, line_skip_points);

  const TitleRoom titles = written.has_titles ? title_room(survey.title_lines) : TitleRoom{};
  Linear under_titles = stack;
  under_titles.fixed += titles_over_top_line + interlines_of(survey, titles.points) + written.heading_room -
                        written.systems.front().above;
  under_titles.per_glue += glue::top + titles.glue;
  return {stack, under_titles};
}

/// The most systems, from the first, that the page could hold with its staves at their closest.
int systems_that_fit(const scan::Survey& survey, const Page& page, const WrittenPage& written, float height) {
  int fit = 0;
  for (int systems = 1; systems <= count_of(written.systems); ++systems) {
    const WrittenPage first = {{written.systems.begin(), written.systems.begin() + systems},
                               {written.staves.begin(), written.staves.begin() + systems},
                               written.has_titles,
                               written.heading_room};
    if (stack_of(survey, page, first, std::nullopt).height(0) <= height) fit = systems;
  }
  return fit;
}

/// The line of the second pass's progress is still open.
void warn_of_full_page(Reporter& reporter, int page, int systems, int fit) {
  reporter.both();
  reporter.message("WARNING");
  reporter.message(
      concat("  Page ", page + 1, " cannot hold its ", systems, " systems, even with the staves as close"));
  reporter.message("  as they may stand: TeX will move some on to the next page.");
  if (fit == 0) {
    reporter.message("  Not one fits there: ask for a smaller music size, or a smaller factor (AI).");
  } else {
    reporter.message(concat("  ", fit, fit == 1 ? " fits" : " fit",
                            " there: ask for more pages, or start a page sooner (L with P)."));
  }
}

}  // namespace

float stacked_height(const scan::Survey& survey, const Page& page, const WrittenPage& written) {
  return stack_of(survey, page, written, page.staff_distance).height(page.top_glue / glue::top);
}

std::optional<std::vector<Page>> refit_pages(const scan::Survey& survey, std::span<const Page> pages,
                                             std::span<const WrittenPage> written, Reporter& reporter) {
  std::vector<Page> refitted(pages.begin(), pages.end());
  bool changed = false;
  const float page_height = interlines_of(survey, survey.page_size.height);
  for (int p = 0; p < std::min(count_of(written), count_of(refitted)); ++p) {
    if (written[p].compact || written[p].closes_up || written[p].systems.empty()) continue;
    Page& page = refitted[p];
    if (stacked_height(survey, page, written[p]) <= page_height) continue;

    // The staves and the glue come as close as they must, and no closer: so a greater factor never brings them closer.
    const Stack stack = stack_of(survey, page, written[p], std::nullopt);
    int staff_gaps = 0;
    for (const int staves : written[p].staves) staff_gaps += staves - 1;
    const float unit = stack.unit_for(page_height - rounding_room * static_cast<float>(staff_gaps + 2));
    if (unit < 0) {
      warn_of_full_page(reporter, p, count_of(written[p].systems),
                        systems_that_fit(survey, page, written[p], page_height));
      continue;
    }
    page.top_glue = std::min(page.top_glue, glue::top * unit);
    page.staff_distance = std::min(page.staff_distance, staff_height + least_staff_gap + staff_gap_per_glue * unit);
    changed = true;
  }
  if (!changed) return std::nullopt;
  return refitted;
}

std::vector<Page> plan_pages(const scan::Survey& survey, std::span<const scan::ForcedBreak> breaks) {
  const std::vector<int> staves = staves_per_system(breaks);
  std::vector<Page> pages;
  int first_system = 0;
  for (const int systems : systems_per_page(breaks)) {
    pages.push_back(fill_page(survey, std::span(staves).subspan(first_system, systems), pages.empty()));
    first_system += systems;
  }
  return pages;
}

}  // namespace tov::layout
