// Each piece in the folder "pieces" has beside it the TeX file that it must give, worked through by hand.
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>

#include "support/piece.h"
#include "support/tex_reader.h"

namespace tov::test {
namespace {

std::string stored(const std::string& name) {
  std::ostringstream contents;
  contents << std::ifstream(TOV_SOURCE_DIR "/tests/score/pieces/" + name).rdbuf();
  return contents.str();
}

TEST(WholeFile, IsAsStored) {
  for (const std::string name : {"air", "continuo", "movements"}) {
    SCOPED_TRACE(name);
    const Outcome outcome = run_text(stored(name + ".tov"));
    ASSERT_EQ(outcome.status, 0) << outcome.console;
    EXPECT_EQ(outcome.tex, stored(name + ".tex"));
    EXPECT_THAT(read_tex(outcome.tex).faults, testing::IsEmpty());
  }
}

}  // namespace
}  // namespace tov::test
