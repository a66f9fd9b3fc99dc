/*
 * Fills a bar by drawing groups of slots (single notes, pairs, tremolos, tuplets) until the time
 * is used up, with a plain note in place of a group that does not fit. A second pass then goes
 * over the slots and puts beams on some runs of them. A bar with a part in a jumping beam is made
 * of three pieces, before, in and after the jump, each with a third of the notes. Slot lengths are
 * the time that sounds, while value and dots are what is typed, so the two can differ.
 */
#include "random/rhythm.h"

#include <algorithm>
#include <bit>
#include <span>

#include "common/text.h"

namespace tov::test::random {
namespace {

using Kind = Slot::Kind;

constexpr int eighth = 8;
constexpr int quarter = 16;
constexpr int breve = 128;

constexpr std::string_view beam_options = "{|||u|l|f}{||||h}{||||m{1..4}}{|||{+|-}{0..12}{|{+|-}{0..12}{|+{0..3}}}}";

// One dot gives 6/4 of the value and two give 7/4: 16 becomes 24 or 28. The division is exact only
// if the value can bear its dots, which dots_for sees to.
int duration_of(const Slot& slot) { return slot.value * (slot.dots == 2 ? 7 : slot.dots == 1 ? 6 : 4) / 4; }

int duration_of(const Rhythm& rhythm) {
  float sum = 0;
  for (const Slot& slot : rhythm) sum += slot.length;
  // Shares of a tuplet such as 16 / 3 are not exact as floats, so the sum is rounded back to whole
  // 64ths.
  return nearest(sum);
}

// Counts undotted notes: as many breves as fit, then one note for each binary digit set in the
// rest. 88 = 64 + 16 + 8 needs 3, and 300 = 2 * 128 + 32 + 8 + 4 needs 5.
int fewest_notes_for(int time) { return time / breve + std::popcount(static_cast<unsigned>(time % breve)); }

bool is_beamable(const Slot& slot) {
  return slot.kind == Kind::tuplet || slot.kind == Kind::member ||
         (slot.kind != Kind::tremolo && slot.length < quarter);
}

class Drummer {
 public:
  Drummer(Dice& dice, const BarPlan& plan) : dice_(dice), plan_(plan), usual_value_(dice.pick({2, 4, 8, 8, 16, 32})) {}

  // Without only_beamable, the notes so far plus the fewest that can fill the remaining time stay
  // within most_notes, if that held at the start. A time of 0 gives an empty rhythm.
  Rhythm fill(int time, int most_notes, bool only_beamable = false) {
    Rhythm rhythm;
    while (time > 0) {
      Rhythm group = any_group();
      const int left = time - duration_of(group);
      if (left < 0 || count_of(rhythm) + count_of(group) + fewest_notes_for(left) > most_notes ||
          (only_beamable && !std::ranges::all_of(group, is_beamable))) {
        // The largest power of two that fits brings the fewest notes still needed down by one, so
        // the limit keeps holding. For 24 it is 16, which leaves 8.
        group = {plain(std::min(1 << floor_log2(time), only_beamable ? eighth : breve), 0)};
      }
      time -= duration_of(group);
      rhythm.insert(rhythm.end(), group.begin(), group.end());
    }
    return rhythm;
  }

  Rhythm fill_and_beam(int time, int most_notes) {
    Rhythm rhythm = fill(time, most_notes);
    for (std::span<Slot> left = rhythm; !left.empty();) left = left.subspan(beam_some(left));
    return rhythm;
  }

  Rhythm fill_jump(const JumpPart& jump, int most_notes) {
    Rhythm rhythm = fill(jump.end - jump.start, most_notes, true);
    // At least one slot in each part of the jump must be a note. The part must be longer than 0,
    // or there would be no slot to choose.
    rhythm[dice_.between(0, count_of(rhythm) - 1)].rest = false;
    rhythm.front().beam_start = concat(jump.takes_over ? "[j" : "[", dice_.spell(beam_options));
    rhythm.back().beam_end = jump.hands_over ? "]j" : "]";
    return rhythm;
  }

 private:
  Rhythm any_group() {
    const int value = dice_.one_in(3) ? 1 << dice_.between(0, 7) : usual_value_;
    if (dice_.wants(Feature::tuplets)) return tuplet(std::min(value * dice_.pick({1, 2, 2, 4}), breve));
    if (value >= 4 && plan_.beam_numbers > 1 && dice_.wants(Feature::tremolos)) return tremolo(value);
    if (value >= 2 && dice_.wants(Feature::pairs)) return pair(value);
    return {plain(value, dots_for(value))};
  }

  // The cap keeps durations whole: a value of 1 gets no dot, 2 at most one (3), and 4 or more up
  // to two (4 gives 7).
  int dots_for(int value) { return dice_.wants(Feature::dots) ? std::min(dice_.pick({1, 1, 2}), value / 2) : 0; }

  Slot plain(int value, int dots) {
    Slot slot = {.value = value, .dots = dots, .rest = dice_.wants(Feature::rests)};
    slot.length = static_cast<float>(duration_of(slot));
    return slot;
  }

  Rhythm pair(int value) {
    Rhythm both = {plain(value, 0), plain(value / 2, 0)};
    both[1].kind = Kind::pair_end;
    both[1].pair_mark = dice_.letter(".,");
    // The mark "." lengthens the first note by the second: 16 and 8 sound as 24 and 8. With ","
    // they stay 16 and 8. Only the length changes, not the typed value.
    if (both[1].pair_mark == '.') both[0].length += both[1].length;
    return both;
  }

  Rhythm tremolo(int value) {
    Slot first = {.kind = Kind::tremolo, .value = value, .dots = dots_for(value), .tuplet_goes_on = true};
    // The typed value is that of both notes together, so each gets half: a value of 16 sounds as 8
    // and 8.
    first.length = static_cast<float>(duration_of(first)) / 2;
    return {first, {.kind = Kind::member, .length = first.length}};
  }

  Rhythm tuplet(int value) {
    const Slot whole = plain(value, dots_for(value));
    const int places = dice_.one_in(6) ? dice_.between(2, 24) : dice_.pick({2, 3, 3, 3, 4, 5, 6, 7});
    const float share = whole.length / static_cast<float>(places);
    // Falls back to one plain note or rest when the shares get too short. In a heard piece 4 / 3 =
    // 1.33 is refused, while 16 / 3 = 5.33 is taken.
    if (share < (plan_.heard ? 1.5F : 0.5F)) return {whole};
    Rhythm rhythm = members(places, share);
    Slot& first = rhythm.front();
    first.kind = Kind::tuplet;
    first.value = whole.value;
    first.dots = whole.dots;
    first.places = places;
    rhythm.back().tuplet_goes_on = false;
    return rhythm;
  }

  Rhythm members(int places, float share) {
    Rhythm rhythm;
    const auto add = [&](float shares, std::string letter) {
      rhythm.push_back({.kind = Kind::member,
                        .length = share * shares,
                        .rest = dice_.wants(Feature::rests),
                        .share = std::move(letter),
                        .tuplet_goes_on = true});
    };
    for (int left = places; left > 0; --left) {
      if (left < 2 || !dice_.wants(Feature::dots)) {
        add(1, "");
        continue;
      }
      // With the loop's own step this uses up two places, which the slots added below fill as 2 or
      // as 1.5 + 0.5, so all shares add up to places.
      --left;
      // In a tuplet of 2, a double share would be the only note.
      if (places > 2 && dice_.one_in(2)) {
        add(2, dice_.spell("{D|F}"));
      } else {
        add(1.5F, "d");
        add(0.5F, "");
      }
    }
    return rhythm;
  }

  /// May beam the first few slots. Returns how many it has dealt with.
  int beam_some(std::span<Slot> slots) {
    const Slot& first = slots.front();
    const bool is_tremolo = first.kind == Kind::tremolo;
    if (first.kind == Kind::member || !(is_beamable(first) || is_tremolo)) return 1;
    if (!dice_.wants(Feature::forced_beams)) return 1;
    int last = 0;
    // A tuplet or tremolo is taken to its end, since a beam may not stop inside it. Its last slot
    // has tuplet_goes_on unset, which also keeps the index in range.
    while (slots[last].tuplet_goes_on ||
           (!is_tremolo && last + 1 < count_of(slots) && is_beamable(slots[last + 1]) && !dice_.one_in(5))) {
      if (!is_tremolo && dice_.one_in(8))
        slots[last].beam_end = slots[last].tuplet_goes_on ? "][" : dice_.spell("]{|-}[");
      ++last;
    }
    slots.front().beam_start = dice_.spell(concat('[', beam_options, "{|||||||:}"));
    slots[last].beam_end = "]";
    return last + 1;
  }

  Dice& dice_;
  const BarPlan& plan_;
  int usual_value_;
};

}  // namespace

Rhythm fill_bar(Dice& dice, const BarPlan& plan) {
  Drummer drummer(dice, plan);
  if (!plan.jump) {
    // A whole-bar rest needs no beam number, so it also serves a voice that has none left.
    if (plan.beam_numbers > 0 && !dice.wants(Feature::whole_bar_rests))
      return drummer.fill_and_beam(plan.length, plan.most_notes);
    return {{.kind = Kind::whole_bar, .length = static_cast<float>(plan.length), .rest = true}};
  }
  const int third = plan.most_notes / 3;
  Rhythm rhythm = drummer.fill_and_beam(plan.jump->start, third);
  // A piece of no length, as when the jump starts or ends with the bar, comes back empty. The
  // initialiser list is evaluated from left to right, which keeps the random draws in order.
  for (const Rhythm& more :
       {drummer.fill_jump(*plan.jump, third), drummer.fill_and_beam(plan.length - plan.jump->end, third)}) {
    rhythm.insert(rhythm.end(), more.begin(), more.end());
  }
  return rhythm;
}

}  // namespace tov::test::random
