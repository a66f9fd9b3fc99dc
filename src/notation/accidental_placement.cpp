/*
 * Gives the accidentals of a chord shifts that keep them off the heads and off each other. Signs
 * are ranked by height, an order is chosen by rule, by search or as typed, and the signs are set
 * down in it against an outline that grows as they go. Trial orders work on copies of the outline
 * and leave no trace. Signs point into the note and the shape, whose heads must stay in place
 * meanwhile.
 */
#include "notation/accidental_placement.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <vector>

#include "common/numbers.h"
#include "notation/chord_outline.h"

namespace tov::notation {
namespace {

using music::notehead_twentieths;

constexpr int most_to_search = 7;  // accidentals, which have 5040 orders
// Far above what shifts within the limit can cost: seven of 5.35 noteheads come to about 200.
constexpr float unreadable_cost = 1000;
constexpr float negligible_noteheads = 0.0001F;

// How far left an accidental can be moved.
constexpr int furthest_twentieths = 107;
// The same limit as furthest_twentieths, 5.35 times 20 being 107; move_sign needs the two to
// agree.
constexpr float furthest_noteheads = 5.35F;

/// An accidental that wants a place.
struct Sign {
  const music::Head* head;
  std::optional<int>* shift_twentieths;  // in the shape; the user's own to begin with
  int rank = 0;                          // 0 for the highest; of two on one level, the later comes first

  int level() const { return head->level; }
  music::Alteration alteration() const { return head->accidental.alteration; }
  bool is_shifted() const { return shift_twentieths->has_value(); }
  bool adds_shift() const { return is_shifted() && head->accidental.shift_adds_to_automatic; }
};

using Signs = std::vector<Sign>;
/// Indices of signs, from the one that is set down first, nearest to the heads.
using Order = std::vector<int>;

Signs ranked_signs(const music::Note& note, ChordShape& shape) {
  Signs signs;
  const auto add = [&](const music::Head& head, HeadShape& head_shape) {
    if (!head.accidental.present()) return;
    Sign sign = {&head, &head_shape.accidental_shift_twentieths};
    // In each pair the lower sign gives way, so levels 30, 34 and 32 end with ranks 2, 0 and 1. No
    // rank occurs twice, which order_of_three needs when it uses them as indices.
    for (Sign& earlier : signs) ++(earlier.level() > head.level ? sign : earlier).rank;
    signs.push_back(sign);
  };
  add(note, shape.main);
  for (int index = 0; index < count_of(note.chord_notes); ++index) add(note.chord_notes[index], shape.others[index]);
  return signs;
}

ChordOutline outline_of_heads(const ChordShape& shape) {
  ChordOutline outline;
  if (shape.main.shift == music::HeadShift::left) outline.add_left_head(shape.main.level);
  for (const HeadShape& head : shape.others) {
    if (head.shift == music::HeadShift::left) outline.add_left_head(head.level);
  }
  return outline;
}

bool moves(const ChordOutline::Fit& fit) { return std::abs(fit.shift) > negligible_noteheads; }

/// The sum of the squared shifts. The eye expects an accidental to give way only to the one next above it.
float cost_of(const Order& order, const Signs& signs, ChordOutline outline) {
  float cost = 0;
  for (const int index : order) {
    const Sign& sign = signs[index];
    const ChordOutline::Fit fit = outline.fit(sign.alteration(), sign.level());
    // Ranks, not levels, are compared: the sign of rank 2 may be pushed by rank 1 but not by rank
    // 0.
    if (moves(fit) && fit.pushed_by && *fit.pushed_by + 1 != sign.rank) return unreadable_cost;
    cost += fit.shift * fit.shift;
    outline.add_accidental(sign.alteration(), sign.level(), fit.shift, sign.rank);
  }
  return cost;
}

Order typed_order(const Signs& signs) {
  Order order(signs.size());
  std::iota(order.begin(), order.end(), 0);
  return order;
}

/// The engravers' rule for three accidentals, top, bottom, middle, holds unless the middle one is part of a second.
std::optional<Order> order_of_three(const Signs& signs) {
  if (signs.size() != 3) return std::nullopt;
  Order by_rank(signs.size());
  for (int index = 0; index < count_of(signs); ++index) by_rank[signs[index].rank] = index;
  const int top = by_rank[0];
  const int middle = by_rank[1];
  const int bottom = by_rank[2];
  const int level = signs[middle].level();
  // Levels 36, 33 and 30 follow the rule; 34, 33 and 30 go on to the search.
  if (signs[top].level() == level + 1 || signs[bottom].level() == level - 1) return std::nullopt;
  return Order{top, bottom, middle};
}

Order best_order(const Signs& signs, const ChordOutline& outline) {
  if (const std::optional<Order> order = order_of_three(signs)) return *order;
  if (count_of(signs) > most_to_search) {
    throw InputFault{signs[most_to_search].head->spot, concat("A chord can have at most ", most_to_search,
                                                              R"( accidentals unless "Ao" sets their order!)")};
  }
  // Rising indices are the first permutation, so the loop below sees the others before
  // next_permutation wraps round.
  Order order = typed_order(signs);
  Order best = order;
  float least_cost = cost_of(order, signs, outline);
  while (std::ranges::next_permutation(order).found) {
    const float cost = cost_of(order, signs, outline);
    // On equal cost the earlier order stays, so the typed one wins if nothing is cheaper.
    if (cost >= least_cost) continue;
    least_cost = cost;
    best = order;
  }
  return best;
}

void move_sign(const Sign& sign, float noteheads, ChordShape& shape) {
  // The reach is noted before the limit is tested, so a refused shift counts towards it too.
  shape.accidental_reach_twentieths =
      std::max(shape.accidental_reach_twentieths, nearest(-noteheads * notehead_twentieths));
  // A refused sign keeps the shift it had. Otherwise the limit is added before rounding and taken
  // off after, so that leftward shifts are not rounded as negative numbers: -1.23 noteheads give
  // 82.4, then 82, then -25.
  if (noteheads < -furthest_noteheads) {
    ++shape.refused_shifts;
  } else {
    *sign.shift_twentieths = nearest((noteheads + furthest_noteheads) * notehead_twentieths) - furthest_twentieths;
  }
}

/// A sign that nothing pushes stays where the user put it.
void set_down(const Order& order, const Signs& signs, ChordOutline outline, ChordShape& shape) {
  for (const int index : order) {
    const Sign& sign = signs[index];
    ChordOutline::Fit fit = outline.fit(sign.alteration(), sign.level());
    if (moves(fit)) {
      // A push of -1.2 noteheads and a typed -10 twentieths make -1.7, or -34 twentieths. A typed
      // shift that does not add is replaced by the push.
      if (sign.adds_shift()) fit.shift += from_twentieths(sign.shift_twentieths->value_or(0));
      move_sign(sign, fit.shift, shape);
    }
    outline.add_accidental(sign.alteration(), sign.level(), fit.shift, sign.rank);
  }
}

void forget_absolute_shifts(const Signs& signs) {
  for (const Sign& sign : signs) {
    if (!sign.adds_shift()) sign.shift_twentieths->reset();
  }
}

// Shifts to the right do not count: -10 and 6 give 10.
int reach_as_typed(const Signs& signs) {
  int twentieths = 0;
  for (const Sign& sign : signs) twentieths = std::max(twentieths, -sign.shift_twentieths->value_or(0));
  return twentieths;
}

}  // namespace

void place_accidentals(const music::Note& note, ChordShape& shape) {
  const Signs signs = ranked_signs(note, shape);
  if (signs.empty()) return;
  if (std::ranges::any_of(signs, &Sign::adds_shift)) {
    forget_absolute_shifts(signs);
  } else if (std::ranges::any_of(signs, &Sign::is_shifted) && !note.keep_accidental_order) {
    shape.accidental_reach_twentieths = reach_as_typed(signs);
    return;
  }
  const ChordOutline outline = outline_of_heads(shape);
  const Order order = note.keep_accidental_order ? typed_order(signs) : best_order(signs, outline);
  set_down(order, signs, outline, shape);
}

}  // namespace tov::notation
