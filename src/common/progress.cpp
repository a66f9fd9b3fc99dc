#include "common/progress.h"

#include "common/numbers.h"
#include "common/text.h"

namespace tov {

void Progress::bar(int number) {
  const std::string entry = concat("  Bar ", number);
  if (column_ + count_of(entry) > line_width) {
    reporter_.both();
    column_ = 0;
  }
  reporter_.continue_line(entry);
  column_ += count_of(entry);
}

void Progress::multibar_rest(int first_number, int bars) {
  reporter_.both();
  reporter_.both(concat(" Multibar rest, bars", Padded{first_number, 4}, '-', Padded{first_number + bars - 1, 4}));
  column_ = 0;
}

}  // namespace tov
