/*
 * Runs the program with `-o` on pieces held in a `MemoryHost` and compares the result with that of
 * `run_soundly`. `uneven` builds a piece whose bars are worth moving; the other tests cover music
 * that must come out unchanged, music from a named file, and the conditions under which the
 * program refuses with status 1.
 */
#include <gmock/gmock.h>

#include "support/piece.h"
#include "support/tex_reader.h"

namespace tov::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The host is taken by value, so the piece joins a copy and the caller's own host keeps its files
// and variables as they were.
Outcome optimised(const Piece& piece, MemoryHost host = {}) {
  host.files["piece.tov"] = piece.text();
  return run_program({"-o", "piece"}, std::move(host));
}

// The label must occur in the text, as the result of `find` is not checked. `std::stof` skips
// blanks before the number and ignores what follows it.
float number_after(const std::string& text, const std::string& label) {
  return std::stof(text.substr(text.find(label) + label.size()));
}

/// The first pass knows nothing of grace notes, so it gives both systems four bars.
Piece uneven(const std::string& between = "") {
  // `between` lands after the four crowded bars, at the start of the second block, so a test can
  // put a command there.
  const std::string crowded = "G4g4 a b a c44 G4g a b a c G4g a b a c G4g a b a c |\n";
  const std::string plain = "c44 c c c |\n";
  return {.music = crowded + crowded + crowded + crowded + "/\n" + between + plain + plain + plain + plain + '/',
          .systems = 2};
}

TEST(Optimiser, MovesBarsOutOfCrowdedSystems) {
  const Outcome outcome = optimised(uneven("I "));
  EXPECT_EQ(outcome.status, 0);
  EXPECT_THAT(outcome.console,
              HasSubstr("tov\n Starting an iteration\n isysu= 2\n Improved with iup,idown,devnorm: 2 1 "));
  EXPECT_THAT(outcome.console, HasSubstr(" Initial bars/system:\n       4  4\n Final bars/system:\n"));
  EXPECT_LT(number_after(outcome.log, "Final error:"), number_after(outcome.log, "initial error:"));
  EXPECT_THAT(read_tex(outcome.tex).faults, IsEmpty());
  // The result must differ from the piece as first laid out, and below it must equal what `Ao ` in
  // the same place gives.
  EXPECT_NE(outcome.tex, run_soundly(uneven()).tex);
  EXPECT_THAT(outcome.midi, IsEmpty());
  EXPECT_EQ(run_soundly(uneven("Ao ")).tex, outcome.tex);
}

TEST(Optimiser, LeavesAloneWhatItCannotImprove) {
  const Piece forced = uneven("L2 ");
  EXPECT_EQ(optimised(forced).tex, run_soundly(forced).tex);

  const Piece single = {.music = "c04 /"};
  const Outcome outcome = optimised(single);
  EXPECT_EQ(outcome.tex, run_soundly(single).tex);
  // One bar leaves nothing to move. Both errors are 0, and the improvement must be printed as 0,
  // although it compares two zeros.
  EXPECT_THAT(outcome.log,
              EndsWith("Starting an iteration\n nlbuf: 6\n isysu= 1\n Optimum located, numit: 1,  ncalls: 1\n"
                       " Final error: 0, initial error: 0\n Percentage improvement: 0\n"
                       "Initial bars/system:\n       1\nFinal bars/system:\n       1\n"));
}

// Were the file's bars spliced in twice, the piece would have sixteen bars instead of eight and
// its TeX would differ from that of the same music written in place.
TEST(Optimiser, SplicesANamedFileOnlyOnce) {
  MemoryHost host;
  host.files["bars"] = uneven().music;
  EXPECT_EQ(optimised({.music = "ARbars", .systems = 2}, host).tex, optimised(uneven()).tex);
}

TEST(Optimiser, NeedsAPageCountAndNoGlobalIncludeFile) {
  const Outcome without_pages = optimised({.music = "c04 /", .pages = 0});
  EXPECT_EQ(without_pages.status, 1);
  EXPECT_THAT(without_pages.console, EndsWith(" Sorry, must have npages>0 for optimization.\n"));

  MemoryHost host;
  host.variables["TOVMODDIR"] = "lib/";
  host.files["lib/tov.mod"] = "Ar\n";
  const Outcome with_global = optimised(uneven(), host);
  EXPECT_EQ(with_global.status, 1);
  EXPECT_THAT(with_global.console, EndsWith(" Sorry, cannot optimize if there is a tov.mod file\n"));
  // The refusal belongs on the console only.
  EXPECT_THAT(with_global.log, Not(HasSubstr("Sorry")));
}

}  // namespace
}  // namespace tov::test
