// Runs a piece through the first pass and the parser alone, so that tests can look at its blocks.
#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "parse/parser.h"
#include "scan/scan.h"
#include "support/piece.h"

namespace tov::test {

// Holds its own blocks and texts, so it can be used after the parser, the document and the host of
// parse() are gone. An index that does not exist throws from at().
struct Parsed {
  std::vector<music::Block> blocks;
  std::string tex;
  std::string console;

  const music::Voice& voice(int index = 0, int block = 0) const { return blocks.at(block).voices.at(index); }
  const music::Note& note(int index) const { return voice().notes.at(index); }
};

// A refusal fails the running test but still returns the blocks read so far. The document and the
// host stand outside the try block so that their texts can be collected in either case.
inline Parsed parse(const Piece& piece) {
  MemoryHost host;
  Reporter reporter(host);
  tex::Document document;
  Parsed parsed;
  try {
    input::LineStore store(piece.text(), reporter);
    const scan::Survey survey = scan::scan(store, reporter, {});
    parse::Parser parser(store, survey, document, nullptr, reporter);
    while (std::optional<music::Block> block = parser.next_block()) parsed.blocks.push_back(*block);
  } catch (const Fatal&) {
    ADD_FAILURE() << piece.music << "\nis refused:\n" << host.console;
  }
  parsed.tex = document.text();
  parsed.console = host.console;
  return parsed;
}

/// One field of each item.
template <typename Item, typename Field>
auto each(const std::vector<Item>& items, Field field) {
  // A pointer to a member yields a reference, which a vector cannot hold, so the type is stripped
  // to a plain value.
  std::vector<std::remove_cvref_t<std::invoke_result_t<Field, const Item&>>> values;
  for (const Item& item : items) values.push_back(std::invoke(field, item));
  return values;
}

inline std::vector<int> levels_of(const music::Voice& voice) { return each(voice.notes, &music::Note::level); }

}  // namespace tov::test
