#include "parse/dynamics.h"

#include <algorithm>
#include <utility>

#include "parse/reading.h"

namespace tov::parse {

using music::Dynamic;

void Dynamics::read() {
  Dynamic dynamic;
  if (cursor_.take_if('"')) {
    dynamic.kind = Dynamic::Kind::text;
    dynamic.text = read_quoted(cursor_);
  } else {
    dynamic = read_mark();
  }
  dynamic.raise_levels = nearest(read_if_signed(cursor_).value_or(0));
  dynamic.shift_tenths = nearest_tenths(read_if_signed(cursor_).value_or(0));
  voice_.last().dynamics.push_back(std::move(dynamic));
}

Dynamic Dynamics::read_mark() {
  const std::string_view rest = cursor_.rest_of_line();
  const std::string_view name = rest.substr(0, rest.find_first_of("+- "));
  cursor_.skip(count_of(name));
  if (name == "<" || name == ">") return hairpin(name == "<");
  const auto* mark = std::ranges::find(music::dynamic_marks, name);
  if (mark == music::dynamic_marks.end()) cursor_.fail("Illegal dynamic mark!");
  Dynamic dynamic;
  dynamic.mark = static_cast<int>(mark - music::dynamic_marks.begin());
  return dynamic;
}

Dynamic Dynamics::hairpin(bool crescendo) {
  std::optional<bool>& open = open_crescendo_[voice_.voice().number];
  if (open && *open != crescendo) {
    cursor_.reporter().message(" ");
    cursor_.reporter().fail("Started one kind of hairpin while other is on");
  }
  Dynamic dynamic;
  dynamic.kind = open ? Dynamic::Kind::hairpin_end : Dynamic::Kind::hairpin_start;
  dynamic.crescendo = crescendo;
  open = open ? std::nullopt : std::optional(crescendo);
  return dynamic;
}

}  // namespace tov::parse
