#include "score/titles.h"

#include <string_view>

#include "common/text.h"
#include "tex/numbers.h"

namespace tov::score {
namespace {

namespace glue = layout::glue;

constexpr float shrunk_glue_interlines = 2;

/// The height of so many units of the page's glue, as an argument.
std::string glue_argument(float units, const layout::Page& page, bool shrunk) {
  return concat('{', tex::tenths(shrunk ? shrunk_glue_interlines : units * (page.top_glue / glue::top)), '}');
}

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

void Titles::write(const music::Ensemble& ensemble, const layout::Page& page, bool shrunk) {
  const auto glue_of = [&](float units) { return glue_argument(units, page, shrunk); };
  const std::string start = concat("\\znotes", ensemble.separators_up_to(ensemble.staves() - 1), "\\zcharnote{",
                                   waiting_ && !shrunk ? level_ : usual_level, "}{\\titles", glue_of(glue::top));
  if (!waiting_) {
    document_.line(start, "{}{0}{}{0}{}{0}}\\en%");
    return;
  }
  if (title_.empty()) warn_of_missing_title();
  document_.line(start, optional_line(instrument_, glue_of(glue::after_instrument)), '%');
  document_.line('{', title_, '}', glue_of(composer_.empty() ? 2 * glue::after_title : glue::after_title),
                 optional_line(composer_, glue_of(glue::after_composer)), "}\\en%");
  instrument_.clear();
  composer_.clear();
  waiting_ = false;
}

void Titles::warn_of_missing_title() {
  reporter_.message(" ");
  reporter_.message("WARNING");
  reporter_.message("  In a title block, you have specified instrument and/or");
  reporter_.message("  composer but no title for the piece.");
}

}  // namespace tov::score
