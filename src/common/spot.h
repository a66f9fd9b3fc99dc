// A place in the input, kept so that a fault found later can still point at it.
#pragma once

namespace tov {

struct Spot {
  int line = 0;    // index into the line store
  int column = 1;  // from 1
};

}  // namespace tov
