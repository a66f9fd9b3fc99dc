/*
 * Supplies repeatable random choices: the seed fixes the engine, which the draws use up in order.
 * spell and choose call each other, so groups in braces may be nested.
 */
#include "random/dice.h"

#include "common/text.h"

namespace tov::test::random {
namespace {

/// Where `wanted` first stands outside all braces, or the length of the text.
std::size_t find_outside_braces(std::string_view text, char wanted) {
  int depth = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (depth == 0 && text[at] == wanted) return at;
    depth += text[at] == '{' ? 1 : text[at] == '}' ? -1 : 0;
  }
  return text.size();
}

}  // namespace

Dice::Dice(unsigned seed) : engine_(seed) {
  const int features_in_ten = pick({2, 5, 5, 9});
  // A feature that is switched off gets 0 percent; with 2 features in ten, most draws end so.
  for (int& percent : percent_) percent = between(1, 10) <= features_in_ten ? pick({5, 10, 20, 50}) : 0;
}

int Dice::between(int lowest, int highest) {
  // Both ends can be drawn, and highest must not be below lowest.
  return lowest + static_cast<int>(engine_() % static_cast<unsigned>(highest - lowest + 1));
}

std::string Dice::spell(std::string_view pattern) {
  std::string text;
  for (std::size_t open = pattern.find('{'); open != std::string_view::npos; open = pattern.find('{')) {
    text += pattern.substr(0, open);
    pattern.remove_prefix(open + 1);
    const std::size_t close = find_outside_braces(pattern, '}');
    text += choose(pattern.substr(0, close));
    pattern.remove_prefix(close + 1);
  }
  return concat(text, pattern);
}

std::string Dice::choose(std::string_view alternatives) {
  std::size_t end = find_outside_braces(alternatives, '|');
  // A group without a bar at its own depth must be a range such as 20..300; a single word in
  // braces makes stoi throw.
  if (end == alternatives.size()) {
    const std::string range(alternatives);
    return concat(between(std::stoi(range), std::stoi(range.substr(range.find("..") + 2))));
  }
  std::string_view chosen = alternatives.substr(0, end);
  for (int seen = 2; end < alternatives.size(); ++seen) {
    alternatives.remove_prefix(end + 1);
    end = find_outside_braces(alternatives, '|');
    // The nth alternative replaces the choice once in n times, which gives equal chances without
    // counting them first.
    if (one_in(seen)) chosen = alternatives.substr(0, end);
  }
  return spell(chosen);
}

}  // namespace tov::test::random
