#include "score/titles.h"

#include <algorithm>
#include <string_view>

#include "common/text.h"
#include "tex/numbers.h"

namespace tov::score {
namespace {

namespace glue = layout::glue;

constexpr float shrunk_glue_interlines = 2;
constexpr float staff_height_interlines = 4;

// A heading stands where the titles end: they end higher by its capitals and the composer line's descenders, and a
// gap. In points, as the type does not grow with the music.
constexpr float heading_room_points = 15;

/// The height of so many units of the page's glue. In interlines.
float glue_height(float units, const layout::Page& page, bool shrunk) {
  return shrunk ? shrunk_glue_interlines : units * (page.top_glue / glue::top);
}

std::string glue_argument(float interlines) { return concat('{', tex::tenths(interlines), '}'); }

/// A line that is not there needs no glue under it.
std::string optional_line(std::string_view text, std::string_view glue_below) {
  return text.empty() ? "{}{0}" : concat('{', text, '}', glue_below);
}

}  // namespace

void Titles::add(const music::TitleLine& line) {
  using Kind = music::TitleLine::Kind;
  const std::string_view text = without_trailing_blanks(line.text);
  (line.kind == Kind::instrument ? instrument_ : line.kind == Kind::title ? title_ : composer_) = text;
  level_ = usual_level + line.raise_levels;
  const bool cancels = line.kind == Kind::instrument && (text.empty() || text.front() == ' ');
  waiting_ = !cancels;
}

float Titles::write(const music::Ensemble& ensemble, const layout::Page& page, bool shrunk,
                    const music::HeaderText* heading) {
  const auto glue_of = [&](float units) { return glue_height(units, page, shrunk); };
  const int level = waiting_ && !shrunk ? level_ : usual_level;
  const std::string start = concat("\\znotes", ensemble.separators_up_to(ensemble.staves() - 1), "\\zcharnote{", level,
                                   "}{\\titles", glue_argument(glue_of(glue::top)));
  if (!waiting_) {
    document_.line(start, "{}{0}{}{0}{}{0}}\\en%");
    return 0;
  }
  if (title_.empty()) warn_of_missing_title();
  document_.line(start, optional_line(instrument_, glue_argument(glue_of(glue::after_instrument))), '%');
  const float title_glue = glue_of(composer_.empty() ? 2 * glue::after_title : glue::after_title);
  std::string composer = optional_line(composer_, glue_argument(glue_of(glue::after_composer)));
  float room = 0;
  if (heading) {
    // The heading's line is where the titles end.
    const float last_glue = composer_.empty() ? 0 : glue_of(glue::after_composer);
    const float last_line_height = composer_.empty() ? title_glue : last_glue;
    room = std::max(0.0F, heading_room(*heading, level) - last_line_height);
    if (room > 0) composer = concat('{', composer_, '}', glue_argument(last_glue + room));
  }
  document_.line('{', title_, '}', glue_argument(title_glue), composer, "}\\en%");
  instrument_.clear();
  composer_.clear();
  waiting_ = false;
  return room;
}

/// How high the titles' last line must stand above the foot of the titles, which are set at `titles_level`, so that
/// the heading below keeps clear. In interlines.
float Titles::heading_room(const music::HeaderText& heading, int titles_level) const {
  constexpr float internotes_per_interline = 2;
  const float type = heading_room_points * staff_height_interlines / static_cast<float>(music_size_);
  const int heading_over_titles = usual_level + heading.raise_levels - titles_level;
  return type + static_cast<float>(heading_over_titles) / internotes_per_interline;
}

void Titles::warn_of_missing_title() {
  reporter_.message(" ");
  reporter_.message("WARNING");
  reporter_.message("  In a title block, you have specified instrument and/or");
  reporter_.message("  composer but no title for the piece.");
}

}  // namespace tov::score
