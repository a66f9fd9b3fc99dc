// Types one voice of one block, up to its "/", and keeps the notes.
#pragma once

#include <span>

#include "random/desk.h"
#include "random/manuscript.h"
#include "random/rhythm.h"

namespace tov::test::random {

struct VoicePlan {
  int staff = 0;
  bool upper = false;
  int number = 0;  // the first voices have their staves' numbers, and the second voices follow
  std::vector<Rhythm> bars;
};

/// Adds the voice to the block. It may give that a key change too.
void compose_voice(Desk& desk, const VoicePlan& plan, Block& block);

/// Types a key change, and notes it in the block.
void change_key(Desk& desk, float time, Block& block);

}  // namespace tov::test::random
