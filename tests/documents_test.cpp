// The examples, and the complete pieces that the documents show, must work as they stand.
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include <gmock/gmock.h>

#include "support/midi_reader.h"
#include "support/piece.h"
#include "support/tex_reader.h"

namespace tov::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

const std::filesystem::path root = TOV_SOURCE_DIR;

// A file that cannot be opened gives an empty string and no error, so callers must notice that
// themselves.
std::string contents_of(const std::filesystem::path& path) {
  std::ostringstream text;
  text << std::ifstream(path).rdbuf();
  return text.str();
}

// Runs one input and requires status 0, a console without warnings or errors, and output in which
// the readers find no faults. A failed `ASSERT_EQ` leaves only this function, so the caller's loop
// goes on to the next input; the trace shows which input failed.
void expect_sound(const std::string& input) {
  SCOPED_TRACE(input);
  const Outcome outcome = run_text(input);
  ASSERT_EQ(outcome.status, 0) << outcome.console;
  EXPECT_THAT(outcome.console, Not(testing::AnyOf(HasSubstr("WARNING"), HasSubstr("ERROR"))));
  // Such input skips only the check of its TeX; the run itself and any MIDI output are still
  // checked.
  const bool defines_own_macros = input.starts_with("---");
  if (!defines_own_macros) {
    EXPECT_THAT(read_tex(outcome.tex).faults, IsEmpty());
  }
  if (!outcome.midi.empty()) {
    EXPECT_THAT(read_midi(outcome.midi).faults, IsEmpty());
  }
}

TEST(Documents, EveryExampleRuns) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(root / "examples")) {
    if (entry.path().extension() != ".tov") continue;
    expect_sound(contents_of(entry.path()));
    ++count;
  }
  // Without this, a folder that holds no example would pass with nothing checked.
  EXPECT_GT(count, 0);
}

TEST(Documents, EveryCompletePieceInThemRuns) {
  const std::string fence = "```tov\n";
  for (const char* name : {"README.md", "docs/language.md"}) {
    const std::string text = contents_of(root / name);
    // Also catches a document that could not be read, as its text is then empty.
    ASSERT_THAT(text, HasSubstr(fence));
    for (std::size_t start = text.find(fence); start != std::string::npos; start = text.find(fence, start)) {
      // Steps past the opening fence first, so that the search for the closing one does not find
      // the opening one again. Where no closing fence follows, the piece runs to the end of the
      // text.
      start += fence.size();
      expect_sound(text.substr(start, text.find("```", start) - start));
    }
  }
}

// Every picture that a document shows is there, and every picture in the pictures folder is shown somewhere.
TEST(Documents, ShowEveryPictureThatTheyHave) {
  const std::regex picture_link(R"(\]\(([^)]+\.png)\))");
  std::set<std::filesystem::path> shown;
  for (const char* name : {"README.md", "docs/language.md"}) {
    const std::string text = contents_of(root / name);
    for (std::sregex_iterator link(text.begin(), text.end(), picture_link), end; link != end; ++link) {
      const std::filesystem::path picture = (root / name).parent_path() / (*link)[1].str();
      EXPECT_TRUE(std::filesystem::is_regular_file(picture)) << name << " shows " << (*link)[1] << ", which is missing";
      // Both sides of the later lookup need canonical paths to compare equal. The weak form also
      // accepts a missing file, which the check above reports without ending the test.
      shown.insert(std::filesystem::weakly_canonical(picture));
    }
  }
  int pictures = 0;
  for (const auto& entry : std::filesystem::directory_iterator(root / "docs/pictures")) {
    if (entry.path().extension() != ".png") continue;
    EXPECT_TRUE(shown.contains(std::filesystem::canonical(entry.path())))
        << entry.path().filename() << " is shown nowhere";
    ++pictures;
  }
  EXPECT_GT(pictures, 0);
}

}  // namespace
}  // namespace tov::test
