#include "notation/arpeggios.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "common/numbers.h"
#include "common/text.h"
#include "tex/numbers.h"

namespace tov::notation {
namespace {

/// TeX counts from the bottom line, four levels below the middle one, and the sign starts just below its lower head.
constexpr int start_levels = 3;

}  // namespace

void Arpeggios::add_end(const Site& site, int level) {
  const End end = {site.place().time, site.voice.voice->staff, level - site.middle_line(),
                   site.note().arpeggio_shift_noteheads};
  const auto first =
      std::ranges::find_if(waiting_, [&](const End& other) { return about_equal(other.time, end.time); });
  if (first == waiting_.end()) {
    waiting_.push_back(end);
    return;
  }
  write(*first, end);
  waiting_.erase(first);
}

/// Staves are written from the bottom up, so a first end on another staff lies on a lower one.
void Arpeggios::write(const End& first, const End& second) {
  const int first_height = first.height - (first.staff == second.staff ? 0 : nearest(2 * metrics_.staff_distance));
  const int start = std::min(first_height, second.height) + start_levels;
  const int levels = std::abs(second.height - first_height) + 1;
  const std::string sign =
      concat(is_odd(levels) ? "\\arpeggio" : "\\raisearp", tex::arg(start), tex::arg((levels + 1) / 2));
  if (first.shift_noteheads) {
    line_.add("\\loffset{", tex::fixed(*first.shift_noteheads, 1, 3), "}{", sign, '}');
  } else {
    line_.add(sign);
  }
}

}  // namespace tov::notation
