/*
 * Collects the TeX file as one string per section, with slots in the body whose text comes later.
 * A gap ties an offset in the body to a slot; the slots' strings sit in a vector of their own, so
 * filling one moves no text. `text()` joins the sections and splices the slots in, so a value
 * filled after it is missing from its result.
 */
#include "tex/document.h"

#include "common/numbers.h"
#include "tex/numbers.h"

namespace tov::tex {
namespace {

/// In the order of `Extension`.
constexpr std::array<std::string_view, 2> extension_files = {"musixpoi", "musixbbm"};

/// Fills a slot again in the room that it already has.
template <typename... Parts>
void refill(std::string& slot, const Parts&... parts) {
  slot.clear();
  append(slot, parts...);
}

}  // namespace

HardSpaceSlot Document::hard_space_line() {
  std::string& body = text_of(Section::body);
  body += "\\hardspace{";
  // The offset is taken between the two appends, so the slot's text lands right after the opening
  // brace.
  gaps_.push_back({body.size(), new_slot()});
  body += "pt}%\n";
  return {gaps_.back().slot};
}

// Widths leave no room for a needless 0: 0.5 has 3 columns and gives .50. From 0.995 on, two
// decimals round up to 1.00, which takes 4.
void Document::fill(SpaceSlot slot, float elemskips) {
  const Fixed amount = elemskips < 0 ? fixed(elemskips, 1, 5) : fixed(elemskips, 2, elemskips < 0.995F ? 3 : 4);
  refill(slots_[slot.index], "\\ast{", amount, '}');
}

void Document::fill(HardSpaceSlot slot, float points) { refill(slots_[slot.index], fixed(points, 1, 4)); }

void Document::fill(LevelSlot slot, int level) { refill(slots_[slot.index], arg(level)); }

void Document::fill(TextSlot slot, std::string_view text) { slots_[slot.index] = text; }

std::string Document::text() const {
  std::string file = text_of(Section::opening);
  for (int extension = 0; extension < count_of(needed_); ++extension) {
    if (needed_[extension]) append(file, "\\input ", extension_files[extension], '\n');
  }
  append(file, text_of(Section::figure_drops), text_of(Section::settings), text_of(Section::user_preamble));

  const std::string_view body = text_of(Section::body);
  constexpr std::size_t usual_slot_width = 12;
  file.reserve(file.size() + body.size() + usual_slot_width * gaps_.size());
  std::size_t copied = 0;
  // Offsets must not decrease from gap to gap, or the length passed to `substr` would wrap around.
  // An unfilled slot adds nothing.
  for (const Gap& gap : gaps_) {
    append(file, body.substr(copied, gap.offset - copied), slots_[gap.slot]);
    copied = gap.offset;
  }
  file += body.substr(copied);
  return file;
}

void Document::end_line(std::string& text) {
  text.resize(without_trailing_blanks(text).size());
  text += '\n';
}

int Document::new_slot() {
  slots_.emplace_back();
  return count_of(slots_) - 1;
}

}  // namespace tov::tex
