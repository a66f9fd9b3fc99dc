// The setup data of a random piece.
#pragma once

#include <string>
#include <vector>

#include "random/commands.h"
#include "random/dice.h"
#include "random/page_plan.h"

namespace tov::test::random {

struct Setup {
  /// Most pieces are small, so that they are quick to run and to read.
  Setup(Dice& dice, int most_staves);

  /// Is asked for last, when it is known how many systems and pages will do. It may end in a command that gives them.
  std::string text(Dice& dice, const PagePlan& plan, bool must_give_pages) const;

  std::vector<int> staves_of_instruments;
  std::vector<int> instrument_of_staff;
  std::string clefs;
  Meter meter;
  int pickup = 0;  // in 64ths
  int key = 0;
};

}  // namespace tov::test::random
