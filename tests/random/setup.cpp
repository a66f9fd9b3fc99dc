/*
 * Draws the setup of a piece, its meter, key, staves, clefs and pickup, in the constructor, and
 * writes it as the head of the input file in text. The two are apart because text needs the page
 * plan, which is complete only after the music has been composed.
 */
#include "random/setup.h"

#include <algorithm>

namespace tov::test::random {
namespace {

constexpr int most_staves_of_instrument = 4;

/// The short form gives all the spare staves to the bottom instrument.
std::string ensemble_text(const std::vector<int>& staves_of_instruments, int staves) {
  const int instruments = count_of(staves_of_instruments);
  // True when each instrument but the first has one staff: {3, 1, 1} gives 3 + 2 = 5 and is typed
  // "5 3". {1, 2} gives 2, not 3, so it becomes "3 -2 1 2", where the minus sign announces a list.
  if (staves_of_instruments.front() + instruments - 1 == staves) return concat(staves, ' ', instruments);
  std::string text = concat(staves, ' ', -instruments);
  for (const int count : staves_of_instruments) append(text, ' ', count);
  return text;
}

}  // namespace

Setup::Setup(Dice& dice, int most_staves) : meter(any_meter(dice)), key(dice.between(-7, 7)) {
  const int staves = dice.one_in(12) ? dice.between(4, most_staves) : dice.pick({1, 1, 1, 2, 2, 3});
  while (count_of(clefs) < staves) {
    // Limited to the staves still missing, so the loop ends with exactly the number drawn.
    const int count =
        dice.one_in(3) ? dice.between(1, std::min(most_staves_of_instrument, staves - count_of(clefs))) : 1;
    instrument_of_staff.insert(instrument_of_staff.end(), count, count_of(staves_of_instruments));
    staves_of_instruments.push_back(count);
    for (int staff = 0; staff < count; ++staff) clefs += dice.one_in(20) ? '8' : dice.letter(clef_letters);
  }
  // A whole number of half beats, less than meter.beats beats in all. With 3 beats of 16 it is 8
  // to 40.
  if (dice.one_in(4)) pickup = dice.between(1, 2 * meter.beats - 1) * meter.beat / 2;
}

std::string Setup::text(Dice& dice, const PagePlan& plan, bool must_give_pages) const {
  const bool leaves_pages_open = !must_give_pages && !plan.has_forced_breaks() && dice.one_in(3);
  // Then "1 1" only fills the place, and the command after the setup data gives the real counts.
  const bool by_command = !leaves_pages_open && dice.one_in(8);
  const std::string pages = leaves_pages_open ? "0 {1..8}"
                            : by_command      ? "1 1"
                                              : concat(plan.pages(), ' ', plan.systems());
  // Undoes the sum in the constructor: 40 with beats of 16 is 5 half beats, typed "2.5".
  const int half_beats = 2 * pickup / meter.beat;

  std::string text = dice.one_in(10) ? "---\n\\input musixtex\n---\n" : "";
  append(text, ensemble_text(staves_of_instruments, count_of(clefs)), '\n');
  append(text, meter.beats, ' ', meter.beat_code, ' ', meter.printed, ' ');
  append(text, half_beats / 2, is_odd(half_beats) ? ".5 " : " ", key, '\n');
  text += dice.spell(pages + " {16|20|20|24|29} {0|0.1|.25}\n");
  for (int name = 0; name < count_of(staves_of_instruments); ++name) text += dice.spell("{|Oboe|Violino II}\n");
  append(text, clefs, "\n./\n");
  if (by_command) text += dice.spell(concat('S', plan.systems(), 'P', plan.pages(), "{|m16|m20|m24}\n"));
  return text;
}

}  // namespace tov::test::random
