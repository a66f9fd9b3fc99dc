/*
 * Writes the TeX that closes one page and opens the next, along the list of pages that the layout
 * has planned. Blocks leave their skips and staff distance factor here ahead of time, and the next
 * page turn picks them up. A turn writes the foot from the state of the old page, then moves on
 * and derives the staff distance anew; the titles follow in a separate call once the new page is
 * open.
 */
#include "score/pages.h"

#include <cmath>

namespace tov::score {
namespace {

constexpr float widest_staff_distance = 20;  // in interlines
constexpr float large_ensemble_factor = 0.95F;
constexpr float least_skip_internotes = 0.000001F;

}  // namespace

bool is_shrunk(const layout::Page& page, bool allowed) {
  return allowed && page.staff_distance > widest_staff_distance;
}

float chosen_staff_distance(const layout::Page& page, bool shrunk) {
  return (shrunk ? static_cast<float>(shrunk_staff_distance) : page.staff_distance) * page.staff_distance_factor;
}

tex::Fixed printed_staff_distance(float distance, const scan::Survey& survey) {
  // The limits lie where rounding to one decimal adds a digit: 9.94 prints as 9.9 in three
  // characters, 9.96 as 10.0 in four.
  const int width = distance < 9.95F ? 3 : distance < 99.95F ? 4 : 5;
  return tex::fixed(survey.large_ensemble ? distance * large_ensemble_factor : distance, 1, width);
}

Pages::Pages(tex::Document& document, const scan::Survey& survey, std::span<const layout::Page> pages,
             Reporter& reporter)
    : document_(document), survey_(survey), pages_(pages), titles_(document, survey.setup.music_size, reporter) {
  open(survey.first_page_may_shrink);
}

void Pages::start_block(const music::Block& block) {
  for (const music::TitleLine& line : block.titles) titles_.add(line);
  skips_ = block.page_skips.value_or(skips_);
  next_factor_ = block.next_page_factor.value_or(next_factor_);
}

void Pages::turn(const music::Style& style) {
  // The foot depends on the old page's glue and compactness, so it must go out before index_ and
  // shrunk_ change.
  write_foot("%");
  if (!shrunk_) {
    write_skip(skips_.after);
    skips_ = {};
  }

  ++index_;
  open(style.may_shrink);
  // A distance of 12 that includes a general factor of 1.2 becomes 12 * 1.5 / 1.2 = 15 when the
  // next page asks for 1.5.
  if (next_factor_ > 0 && style.staff_distance_factor > 0) {
    // This factor takes the place of the general one, which the layout has applied.
    staff_distance_ = staff_distance_ * next_factor_ / style.staff_distance_factor;
  }
  next_factor_ = 0;
  const tex::Fixed printed = printed_staff_distance(staff_distance_, survey_);
  staff_distance_ = printed.value;
  document_.line("\\interstaff{", printed, "}\\contpiece");
}

std::optional<float> Pages::write_top(const music::Block& block, const music::HeaderText* heading) {
  const bool has_titles = titles_.is_waiting();
  const float room = titles_.write(block.ensemble, page(), shrunk_ && block.style.may_shrink, heading);
  if (block.style.postscript_header) document_.line("\\special{header=psslurs.pro}%");
  return has_titles ? std::optional(room) : std::nullopt;
}

void Pages::end_last() {
  write_foot("\\endmuflex");
  document_.line("\\bye");
}

void Pages::open(bool may_shrink) {
  systems_ = 0;
  shrunk_ = is_shrunk(page(), may_shrink);
  staff_distance_ = chosen_staff_distance(page(), shrunk_);
}

void Pages::write_foot(std::string_view ending) {
  if (shrunk_) {
    document_.line("\\vfill\\eject", ending);
    return;
  }
  write_skip(skips_.before);
  const float interlines = page().top_glue * layout::glue::bottom / layout::glue::top;
  document_.line("\\vskip", tex::fixed(interlines, 1, 3), "\\Interligne\\eject", ending);
}

void Pages::write_skip(float internotes) {
  if (std::abs(internotes) <= least_skip_internotes) return;
  // The fourth character is for the minus sign, as in -2.5.
  document_.line("\\null\\vskip", tex::fixed(internotes, 1, internotes > 0 ? 3 : 4), "\\Internote%");
}

}  // namespace tov::score
