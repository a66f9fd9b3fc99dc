// Where the bar lines of the block that is being read fall, and how its bars are numbered.
#pragma once

#include <optional>
#include <vector>

#include "input/setup.h"
#include "music/block.h"

namespace tov::input {

class BarGrid {
 public:
  explicit BarGrid(const Setup& setup)
      : full_length_(setup.meter.bar_length()),
        pickup_length_(setup.pickup_length()),
        first_number_(pickup_length_ > 0 ? 0 : 1) {}

  /// Only at the start of a block. It cancels a pickup.
  void change_meter(const music::Meter& meter);

  // Bars count from the start of the block.
  int length_of(int bar) const { return is_pickup(bar) ? pickup_length_ : full_length_; }
  int full_length() const { return full_length_; }
  /// Without regard to a multibar rest in this block.
  int number_of(int bar) const { return first_number_ + bar; }

  int bars_before_block() const { return bars_before_block_; }
  bool in_first_block() const { return bars_before_block_ == 0; }

  /// Gives the block's bars, and moves on to the next block.
  std::vector<music::BarTime> end_block(int bars, const std::optional<music::MultibarRest>& multibar_rest);

 private:
  bool is_pickup(int bar) const { return bar == 0 && pickup_length_ > 0; }

  int full_length_;
  int pickup_length_;
  int first_number_;
  int bars_before_block_ = 0;
};

}  // namespace tov::input
