// Reads a TeX output file back without TeX: says whether it is sound, and which notes it prints.
//
// A file is sound when
//  - its braces and notes groups balance, and no stray text stands among the music;
//  - every control word is defined, and every argument has the form that its macro needs;
//  - every beam, slur and hairpin is open when it is used, and is not opened twice;
//  - every voice keeps to the steps of its notes group. The file does not say how many steps a group has (a blank
//    rest looks like a filler), so this means: none in a group of no width, none for grace notes, and a whole
//    number of them otherwise.
//
// The user's own TeX is beyond the reader.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tov::test {

struct TexReading {
  std::vector<std::string> faults;  // empty when the file is sound; each names its line
  /// The levels of the note heads (middle C is 29) in file order, for each staff from the bottom and each of its
  /// voices. Chord notes come before their main note; grace notes are kept apart.
  std::vector<std::array<std::vector<int>, 2>> heads;
  std::vector<std::array<std::vector<int>, 2>> grace_heads;
};

TexReading read_tex(std::string_view tex);

}  // namespace tov::test
