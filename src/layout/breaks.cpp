/*
 * Builds the list of breaks that bounds each stretch of the piece: a start, the user's breaks and
 * an end worked out from the setup data. The end settles the total numbers of systems and pages.
 * The finished list is then checked pair by pair, so that the layout can count on at least one bar
 * for each system. Whatever cannot be met is reported, and the run ends there.
 */
#include "layout/breaks.h"

#include <algorithm>
#include <array>

#include "common/numbers.h"
#include "common/text.h"
#include "input/error_report.h"

namespace tov::layout {
namespace {

using scan::ForcedBreak;

// Rounds up in whole numbers: 10 bars at 4 to a system give 9 / 4 + 1 = 3. The total must be at
// least 1 and the divisor must not be 0.
constexpr int divide_up(int total, int each) { return (total - 1) / each + 1; }

int usual_systems_per_page(int staves) {
  constexpr std::array by_staves = {12, 7, 5, 3, 2, 2, 2, 1};
  // More staves than the table has entries use its last one. There must be at least one staff, or
  // the index would be -1.
  return by_staves[std::min(staves, count_of(by_staves)) - 1];
}

/// The number of systems was set in the setup data or by an "S" command.
[[noreturn]] void refuse_system_count(const scan::Survey& survey, const input::LineStore& store,
                                      std::string_view message, Reporter& reporter) {
  input::fail_at(reporter, store, survey.setup.systems_spot, survey.setup.systems_bar, message);
}

[[noreturn]] void refuse_too_many_systems(const scan::Survey& survey, int systems, const input::LineStore& store,
                                          Reporter& reporter) {
  const int bars = count_of(survey.bars);
  reporter.console();
  // Both counts go out before the refusal, because that call does not return.
  reporter.remark(concat("nsyst,ibarcnt: ", systems, ' ', bars));
  reporter.log(concat(" nsyst,ibarcnt:", Padded{systems, 5}, Padded{bars, 5}));
  refuse_system_count(survey, store, "There are more systems than bars.", reporter);
}

[[noreturn]] void refuse(std::string_view text, Reporter& reporter) {
  reporter.console();
  reporter.fail(text);
}

/// As many as musixflx takes.
constexpr int max_systems = 127;

ForcedBreak end_of_piece(const scan::Survey& survey, int staves, const input::LineStore& store, Reporter& reporter) {
  const int bars = count_of(survey.bars);
  int systems = survey.setup.systems;
  int pages = survey.setup.pages;
  // Must come before the division below, which would otherwise divide by 0.
  if (pages == 0 && systems == 0) {
    refuse_system_count(survey, store, "When npages=0, must set nsyst=bars/syst, not 0", reporter);
  }
  if (bars == 0) refuse("There are no bars in the input.", reporter);
  if (pages == 0) {
    // Without pages, systems holds the bars per system until this line. With 50 bars, 4 to a
    // system and 2 staves, it becomes 13 systems, and at 7 to a page these fill 2 pages.
    systems = divide_up(bars, systems);
    pages = divide_up(systems, usual_systems_per_page(staves));
  }
  if (systems > bars) refuse_too_many_systems(survey, systems, store, reporter);
  if (systems > max_systems) {
    refuse_system_count(survey, store,
                        concat("MusiXTeX takes at most ", max_systems,
                               " systems: ask for fewer, with more bars to a system, or split the piece into several "
                               "files!"),
                        reporter);
  }
  if (pages > systems) refuse_system_count(survey, store, "npages > nsyst in input.  Please fix the input.", reporter);
  return {.bar = bars, .system = systems, .page = pages};
}

/// Every system needs a bar and every page a system; and no bar or system may be left without one.
void check_room(int holders, int contents, std::string_view kind, int system, Reporter& reporter) {
  // Three systems need at least three bars. Zero systems are refused even if there are no bars
  // between the breaks.
  if (holders >= 1 && contents >= holders) return;
  refuse(concat("Cannot meet the forced ", kind, " break at line ", system + 1, ".  Please fix the input."), reporter);
}

void check_breaks(const std::vector<ForcedBreak>& breaks, Reporter& reporter) {
  // The last break that names a page. Breaks without one are checked for bars only, and their
  // systems count towards the next break that has a page.
  const ForcedBreak* page_start = &breaks.front();
  for (int i = 1; i < count_of(breaks); ++i) {
    const ForcedBreak& from = breaks[i - 1];
    const ForcedBreak& to = breaks[i];
    // The end is not a break the user typed, so a fault in the last stretch is reported at the
    // break that starts it.
    const bool is_end = &to == &breaks.back();
    check_room(to.system - from.system, to.bar - from.bar, "line", (is_end ? from : to).system, reporter);
    if (!to.page) continue;
    check_room(*to.page - *page_start->page, to.system - page_start->system, "page", (is_end ? *page_start : to).system,
               reporter);
    page_start = &to;
  }
}

}  // namespace

std::vector<ForcedBreak> all_breaks(const scan::Survey& survey, const input::LineStore& store, Reporter& reporter) {
  std::vector<ForcedBreak> breaks = {{.page = 0, .staves = survey.setup.ensemble.staves()}};
  for (const ForcedBreak& forced : survey.forced_breaks) {
    const bool restates_start = forced.system == 0 && forced.bar == 0 && forced.page.value_or(0) == 0;
    // Pushed as a break of its own, it would make a first stretch of no systems, which
    // check_breaks refuses. Only its staves are taken over.
    if (restates_start) {
      breaks.front().staves = forced.staves;
    } else {
      breaks.push_back(forced);
    }
  }
  // Comes after the user's breaks, since the staves of the last one decide how many systems fill a
  // page.
  breaks.push_back(end_of_piece(survey, breaks.back().staves, store, reporter));
  check_breaks(breaks, reporter);
  return breaks;
}

}  // namespace tov::layout
