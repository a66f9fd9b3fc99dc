/*
 * Follows the piece system by system: beginning one closes the one before, then loads the new
 * measures and clears the drops and reach that writers fill in meanwhile. Closing settles the
 * spacing, records the reach and, if there are figures, writes the system's drops as one case of a
 * TeX macro. The last system needs its own closing call, which also ends that macro.
 */
#include "score/systems.h"

#include <algorithm>
#include <utility>

#include "common/numbers.h"
#include "common/text.h"

namespace tov::score {
namespace {

/// Turns a slope in levels per music size into the steps in which MusiXTeX's beams rise.
constexpr float beam_slope_steps = 2.98156F;
constexpr float levels_per_interline = 2;

}  // namespace

Systems::Systems(tex::Document& document, const scan::Survey& survey, const layout::Layout& layout)
    : document_(document), survey_(survey), layout_(layout) {
  metrics_.notehead_points = layout.notehead_points;
  metrics_.bar_line_elemskips = layout.bar_line_elemskips;
  // Each system calls this macro, whose next case then sets its drops.
  if (survey.has_figures) {
    document.line_in(tex::Section::figure_drops, "\\def\\fixdrop{\\advance\\sysno by 1\\ifcase\\sysno%");
  }
}

bool Systems::next_begins_at(int bar) const {
  // The count of begun systems is also the index of the next one.
  return begun_ < count_of(layout_.systems) && layout_.systems[begun_].first_bar == bar;
}

void Systems::begin_next(int staves) {
  // Must precede everything below: closing still reads the old system's index, staves, drops and
  // reach.
  if (any_begun()) close(indentation(), "\\or%");
  ++begun_;
  take_measures();
  figure_drops_ = {};
  reach_ = {};
  staves_.push_back(staves);
  if (survey_.has_figures) document_.line("\\fixdrop%");
}

std::vector<float> Systems::close_last() {
  if (any_begun()) close(indentation(), "\\fi}%");
  // Moves the factors out, so this can be called only once.
  return std::move(factors_);
}

void Systems::take_measures() {
  const auto music_size = static_cast<float>(survey_.setup.music_size);
  metrics_.law = current().law;
  metrics_.points_per_elemskip = current().points_per_elemskip;
  metrics_.slope_scale = music_size * (beam_slope_steps / survey_.page_size.width) * current().elastic_elemskips;
  // Only the first system passes on its indentation; later ones get 0.
  metrics_.first_indentation = begun_ == 1 ? indentation() : 0;
}

layout::SystemReach Systems::reach_beyond_staves() const {
  const int top_staff = staves_.back() - 1;
  const int above = std::max(0, reach_.highest[top_staff] - music::top_line_height) + reach_.skip_before;
  // Levels under the bottom staff are negative: a lowest level of -5 reaches 5 levels, or 2.5
  // interlines, below.
  int below = std::max(0, -reach_.lowest[0]);
  // Figures stand under the staff of the lowest voice, as far down as the system's drop for their line takes them.
  for (int line = 0; line < count_of(reach_.figure_rows); ++line) {
    if (reach_.figure_rows[line]) below = std::max(below, figure_drops_.levels[line] + *reach_.figure_rows[line]);
  }
  return {.above = static_cast<float>(above) / levels_per_interline,
          .below = static_cast<float>(below) / levels_per_interline};
}

void Systems::close(float indentation, std::string_view after_drops) {
  const auto music_size = static_cast<float>(survey_.setup.music_size);
  const auto bars = static_cast<float>(current().bars);
  const float width = (1 - indentation) * survey_.page_size.width;
  // The indentation is a fraction of the page width: 0.1 of 500 points leaves 450, from which the
  // fixed widths and bar lines are then taken.
  const Room planned = {.points = width - music_size * current().fixed_width - layout::bar_line_points * bars,
                        .elemskips = bars * layout_.bar_line_elemskips + current().elastic_elemskips};
  factors_.push_back(spacing_.close(planned, document_));
  reaches_.push_back(reach_beyond_staves());

  if (!survey_.has_figures) return;
  // The ending passed in separates this case from the next or, after the last system, closes the
  // conditional and the macro.
  document_.line_in(tex::Section::figure_drops, "\\figdrop=", Padded{figure_drops_.levels[0], 2},
                    " \\figdtwo=", Padded{figure_drops_.levels[1], 2}, ' ', after_drops);
}

}  // namespace tov::score
