/*
 * Turns each finished block into bar times, carrying the meter, pickup and bar number over to the
 * next.
 */
#include "input/bar_grid.h"

namespace tov::input {

void BarGrid::change_meter(const music::Meter& meter) {
  full_length_ = meter.bar_length();
  if (!in_first_block()) return;
  pickup_length_ = 0;
  first_number_ = 1;
}

std::vector<music::BarTime> BarGrid::end_block(int bars, const std::optional<music::MultibarRest>& multibar_rest) {
  std::vector<music::BarTime> times;
  times.reserve(bars);
  for (int bar = 0, start = 0; bar < bars; start += length_of(bar++)) {
    times.push_back({start, length_of(bar), first_number_, is_pickup(bar)});
    // A rest of 8 bars at number 5 makes the next bar 13.
    first_number_ += multibar_rest && multibar_rest->bar == bar ? multibar_rest->count : 1;
  }
  bars_before_block_ += bars;
  // An empty block leaves the pickup waiting for the first real bar.
  if (bars > 0) pickup_length_ = 0;
  return times;
}

}  // namespace tov::input
