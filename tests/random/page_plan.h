// Forces line and page breaks, and chooses numbers of systems and pages with which they can be met.
#pragma once

#include <string>

#include "common/text.h"
#include "random/dice.h"

namespace tov::test::random {

class PagePlan {
 public:
  explicit PagePlan(Dice& dice) : dice_(dice) {}

  void add_bar() { ++open_bars_; }

  /// The command that starts a system, and perhaps a page, with the next bar.
  std::string force_break() {
    forced_ = true;
    close_systems();
    if (!dice_.one_in(3)) return concat('L', systems_ + 1);
    close_pages();
    return concat('L', systems_ + 1, 'P', pages_ + 1);
  }

  void end_piece() {
    close_systems();
    close_pages();
  }

  bool has_forced_breaks() const { return forced_; }
  int systems() const { return systems_; }
  int pages() const { return pages_; }

 private:
  void close_systems() {
    const int systems = dice_.between(1, std::exchange(open_bars_, 0));
    systems_ += systems;
    open_systems_ += systems;
  }

  void close_pages() { pages_ += dice_.between(1, std::exchange(open_systems_, 0)); }

  Dice& dice_;
  bool forced_ = false;
  int open_bars_ = 0;     // that are in no system yet
  int open_systems_ = 0;  // that are on no page yet
  int systems_ = 0;
  int pages_ = 0;
};

}  // namespace tov::test::random
