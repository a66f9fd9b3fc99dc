#include "parse/spaces.h"

#include <utility>

#include "input/user_spaces.h"

namespace tov::parse {
namespace {

void add(std::optional<float>& total, float points) { total = total.value_or(0) + points; }

}  // namespace

void Spaces::read() {
  const auto [points, single, group, for_parts_only] = input::read_space_symbol(cursor_, notehead_points_);
  if (for_parts_only) return;

  music::UserSpace& space = voice_.next().space;
  if (!points) {
    end_group();
  } else if (group) {
    start_group(*points);
  } else if (single) {
    add(space.shift_start, *points);
    add(space.shift_end, *points);
  } else {
    add(space.before, *points);
  }
}

/// A new duration may open a new notes group, and a shift does not reach from one into the next.
void Spaces::end_note() {
  const int last = voice_.count() - 1;
  if (!group_ || last <= group_->first_note || voice_.note(last).duration == voice_.note(last - 1).duration) return;
  add(voice_.note(last - 1).space.shift_end, group_->points);
  add(voice_.note(last).space.shift_start, group_->points);
}

void Spaces::end_bar() {
  if (!voice_.has_notes() || !voice_.next().space.before) return;
  add(voice_.last().space.at_bar_end, *std::exchange(voice_.next().space.before, std::nullopt));
}

void Spaces::start_group(float points) {
  end_group();
  group_ = Group{points, voice_.count()};
  add(voice_.next().space.shift_start, points);
}

void Spaces::end_group() {
  if (!group_) return;
  if (group_->first_note < voice_.count()) {
    add(voice_.last().space.shift_end, group_->points);
  } else {
    voice_.next().space.shift_start = voice_.next().space.shift_end;  // a group of no notes leaves only single shifts
  }
  group_.reset();
}

}  // namespace tov::parse
