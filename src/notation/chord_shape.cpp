/*
 * Builds the shape of a chord in three steps: the typed heads and their range, then the sides of
 * the stem for seconds, then the accidentals. One head shifted by the user is enough to leave all
 * seconds as typed.
 */
#include "notation/chord_shape.h"

#include <algorithm>

#include "common/numbers.h"
#include "notation/accidental_placement.h"

namespace tov::notation {
namespace {

using music::HeadShift;

HeadShape as_typed(const music::Head& head) { return {head.level, head.head_shift, head.accidental.shift_twentieths}; }

void take_in(ChordShape& shape, const HeadShape& head) {
  shape.lowest = std::min(shape.lowest, head.level);
  shape.highest = std::max(shape.highest, head.level);
  shape.has_head_on_left |= head.shift == HeadShift::left;
  shape.has_head_on_right |= head.shift == HeadShift::right;
}

/// Of several heads on one level, the last that was typed; null when there is none.
HeadShape* head_at(ChordShape& shape, int level) {
  for (int index = count_of(shape.others) - 1; index >= 0; --index) {
    if (shape.others[index].level == level) return &shape.others[index];
  }
  return shape.main.level == level ? &shape.main : nullptr;
}

void exchange_with_main(ChordShape& shape, int level) {
  for (HeadShape& head : shape.others) {
    if (head.level == level) head.level = shape.main.level;
  }
  shape.main.level = level;
}

/// Of two heads a second apart, the one nearer to the tip of the stem goes to its other side.
void part_seconds(ChordShape& shape, music::Stem stem) {
  const bool up = stem == music::Stem::up;
  const int step = music::direction(stem);
  const int tip = up ? shape.highest : shape.lowest;
  for (int level = up ? shape.lowest : shape.highest; (tip - level) * step > 0; level += step) {
    HeadShape* staying = head_at(shape, level);
    HeadShape* moving = head_at(shape, level + step);
    if (staying == nullptr || moving == nullptr) continue;
    // The main note stays at the stem by trading levels. With the stem up, main on 5 and a chord
    // note on 4, the main takes 4 and the chord note goes to 5, on the right.
    if (moving == &shape.main) {
      exchange_with_main(shape, level);
      moving = staying;
    }
    moving->shift = up ? HeadShift::right : HeadShift::left;
    // The range is unchanged; this records the side that is now occupied.
    take_in(shape, *moving);
    // Passes over the moved head, so that heads in a cluster alternate: of 4, 5, 6 and 7 with the
    // stem up, 5 and 7 move.
    level += step;
  }
}

}  // namespace

bool has_head_at(const ChordShape& shape, int level) {
  return shape.main.level == level ||
         std::ranges::any_of(shape.others, [&](const HeadShape& head) { return head.level == level; });
}

ChordShape shape_chord(const music::Note& note, music::Stem stem) {
  // A rest must come with at least one chord note, whose level starts the range.
  const int first = note.rest ? note.chord_notes.front().level : note.level;  // a rest is none of the heads
  ChordShape shape = {.main = as_typed(note), .others = {}, .lowest = first, .highest = first};
  if (!note.rest) take_in(shape, shape.main);
  shape.others.reserve(note.chord_notes.size());
  for (const music::Head& head : note.chord_notes) take_in(shape, shape.others.emplace_back(as_typed(head)));
  const bool placed_by_user = shape.has_head_on_left || shape.has_head_on_right;
  if (!placed_by_user) part_seconds(shape, stem);
  // Comes last, so that it is given the final levels and shifts of the heads.
  place_accidentals(note, shape);
  return shape;
}

}  // namespace tov::notation
