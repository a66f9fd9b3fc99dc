#include "layout/pages.h"

#include <algorithm>
#include <numeric>

#include "common/numbers.h"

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

/// What is left when the staves, and the least room between the systems, are taken off. In interlines.
float free_height(const scan::Survey& survey, float systems, float staves, const TitleRoom& titles, bool first_page) {
  const auto interlines = [&](float points) {
    return points * staff_height / static_cast<float>(survey.setup.music_size);
  };
  float height = interlines(survey.page_size.height) - interlines(titles.points) - staff_height * staves -
                 (systems - 1) * system_gap;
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

}  // namespace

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
