/*
 * Reads a dynamic and hangs it on the last note, where a hairpin symbol starts or ends a hairpin
 * according to what is open in the voice.
 */
#include "parse/dynamics.h"

#include <utility>

#include "input/texts.h"

namespace tov::parse {

using music::Dynamic;

void Dynamics::read() {
  Dynamic dynamic = input::read_dynamic(cursor_);
  if (dynamic.kind == Dynamic::Kind::hairpin_start) dynamic.kind = toggle_hairpin(dynamic.crescendo);
  voice_.last().dynamics.push_back(std::move(dynamic));
}

Dynamic::Kind Dynamics::toggle_hairpin(bool crescendo) {
  std::optional<bool>& open = open_crescendo_[voice_.voice()];
  if (open && *open != crescendo) cursor_.fail("Started one kind of hairpin while other is on", -1);
  // What counts is whether there is a value, as false stands for an open decrescendo. The first
  // crescendo symbol stores true and starts, the second empties it and ends.
  open = open ? std::nullopt : std::optional(crescendo);
  return open ? Dynamic::Kind::hairpin_start : Dynamic::Kind::hairpin_end;
}

}  // namespace tov::parse
