#include <gmock/gmock.h>

#include "support/piece.h"

namespace tov::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

MemoryHost host_with_library() {
  MemoryHost host;
  host.variables["TOVMODDIR"] = "lib/";
  host.files = {{"near", "c44 d\n\n% a comment\ne f /\n"}, {"lib/far", "g04 /\n"}, {"bad", "c04 /\nc4 !\n"}};
  return host;
}

TEST(IncludeFiles, AreEchoedAndReadInPlace) {
  MemoryHost host = host_with_library();
  host.files["lib/tov.mod"] = "Ar\n";
  const Outcome outcome = run_text(Piece{.music = "ARnear\nARfar\nc05 /"}.text(), host);
  EXPECT_EQ(outcome.tex, run_soundly({.music = "Ar c44 d e f /\ng04 /\nc05 /"}).tex);
  EXPECT_THAT(outcome.log, HasSubstr("Opening global include file lib/tov.mod\nAdding include data\nAr\n"
                                     "Closing lib/tov.mod\n\nOpening normal include file near\nAdding include data\n"
                                     "c44 d\n \n% a comment\ne f /\nClosing near\n"));
  EXPECT_THAT(outcome.log, HasSubstr("Could not find far, checking further.\nOpening normal include file lib/far\n"));
}

TEST(IncludeFiles, ThatCannotBeUsedEndTheRun) {
  MemoryHost host = host_with_library();
  host.files["locked"] = "";
  host.unreadable = {"locked"};
  host.files["long"] = std::string(9599, '\n');
  host.files["itself"] = "ARitself\n";
  const std::pair<std::string, std::string> failures[] = {
      {"ARnone", "Could not find lib/none, stopping.\n"},
      {"ARlocked", "Cannot read file locked\n"},
      {"ARlong", "Too many lines in input file\n"},
      {"ARitself", "Too many lines in input file\n"},
  };
  for (const auto& [music, message] : failures) {
    const Outcome outcome = run_text(Piece{.music = music}.text(), host);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.log, EndsWith(message));
  }
  EXPECT_THAT(run_text(Piece{.music = "ARnone"}.text()).log,
              EndsWith("No other directory defined by TOVMODDIR, stopping\n"));
}

TEST(IncludeFiles, AreNamedWithoutControlCharacters) {
  const Rejection rejections[] = {
      {"c04 /\nARnear" + std::string(1, '\0') + "/x", 7, "Illegal control character in file name"},
      {"c04 /\nA ARne\tar", 7, "Illegal control character in file name"},
  };
  for (const auto& [music, column, message] : rejections) {
    expect_error(run_text(Piece{.music = music}.text(), host_with_library()), column, message);
  }
  MemoryHost host;
  host.variables["TOVMODDIR"] = "lib\n/";
  EXPECT_THAT(run_text(Piece{.music = "c04 /"}.text(), host).log,
              EndsWith("The directory defined by TOVMODDIR holds a control character, stopping\n"));
}

TEST(ErrorReport, NamesTheLineOfTheFileThatHoldsIt) {
  const Outcome inside = run_text(Piece{.music = "ARnear\nARbad"}.text(), host_with_library());
  EXPECT_THAT(inside.console, HasSubstr(" ERROR in include file named above, description given below\n\n"
                                        " ERROR in line 2, bar 0 This character"));
  const Outcome after = run_text(Piece{.music = "ARnear\n%\nARfar\n!"}.text(), host_with_library());
  EXPECT_THAT(after.console, HasSubstr(" ERROR in line 9, bar 3 This character"));
  EXPECT_EQ(after.host.files.at("tovaerr.dat"), "     9\n");
}

TEST(ErrorReport, ShowsTheEndOfALongLine) {
  const Outcome outcome = run_text(Piece{.music = std::string(77, ' ') + "Mx"}.text());
  const std::string lines = "Illegal character after \"M\" (macro)\n" + std::string(29, ' ') + "v\n ... " +
                            std::string(23, ' ') + "Mx" + std::string(49, ' ') + '\n' + std::string(29, ' ') + "^\n";
  EXPECT_THAT(outcome.console, EndsWith("\n\n ERROR in line 6, bar 1 " + lines));
  EXPECT_THAT(outcome.log, EndsWith("\n ERROR in line 6, bar 1 " + lines));
}

}  // namespace
}  // namespace tov::test
