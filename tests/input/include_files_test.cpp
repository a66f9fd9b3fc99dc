/*
 * Checks how include files are found, echoed and read in place, and how errors in them or in the
 * main input are reported. Files and the TOVMODDIR variable are set on a MemoryHost, and run_text
 * runs a piece on it. An include file is looked for under its own name first and then behind
 * TOVMODDIR, while tov.mod from that folder is read without being asked for. The error tests check
 * the line, the column mark and the visible form of control characters.
 */
#include <gmock/gmock.h>

#include "common/text.h"
#include "support/piece.h"

namespace tov::test {
namespace {

using namespace std::string_literals;
using testing::EndsWith;
using testing::HasSubstr;

MemoryHost host_with_library() {
  MemoryHost host;
  // The slash is part of the value, because names are simply appended to it, as in "lib/none".
  host.variables["TOVMODDIR"] = "lib/";
  // "near" is found directly and "far" just through the variable; "bad" has its fault in its
  // second line.
  host.files = {{"near", "c44 d\n\n% a comment\ne f /\n"}, {"lib/far", "g04 /\n"}, {"bad", "c04 /\nc4 !\n"}};
  return host;
}

TEST(IncludeFiles, AreEchoedAndReadInPlace) {
  MemoryHost host = host_with_library();
  host.files["lib/tov.mod"] = "Ar\n";
  const Outcome outcome = run_text(Piece{.music = "ARnear\nARfar\nc05 /"}.text(), host);
  // The same TeX as with the text typed in place, so the blank line and the comment in "near" add
  // nothing to the music. The log does echo them, the blank line as a single blank.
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
  // As many lines as a whole input may have. With the lines of the piece around them they are too
  // many, so included lines count towards the same limit.
  host.files["long"] = std::string(9599, '\n');
  const std::pair<std::string, std::string> failures[] = {
      {"ARlocked", "Cannot read file locked\n"},
      {"ARlong", "Too many lines in input file\n"},
  };
  for (const auto& [music, message] : failures) {
    const Outcome outcome = run_text(Piece{.music = music}.text(), host);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.log, EndsWith(message));
  }
  // A file found nowhere is marked at its name.
  expect_error(run_text(Piece{.music = "ARnone"}.text(), host), 3, "Could not find lib/none, stopping.");
  // Without the variable there is no second place to look, so the message differs; the mark stays
  // on column 3, where the name begins after "AR".
  expect_error(run_text(Piece{.music = "ARnone"}.text()), 3, "No other directory defined by TOVMODDIR, stopping");
}

TEST(IncludeFiles, ThatIncludeEachOtherStopAtTheLineThatWouldGoTooDeep) {
  MemoryHost host;
  host.files = {{"itself", "ARitself\n"}, {"one", "c04 /\nARother\n"}, {"other", "ARone\n"}};
  // nest1 to nest19 each include the next one, so with music in nest20 the chain is 20 files deep,
  // which is still allowed.
  for (int depth = 1; depth < 20; ++depth) host.files["nest" + std::to_string(depth)] = concat("ARnest", depth + 1);
  host.files["nest20"] = "c04 /";
  EXPECT_EQ(run_text(Piece{.music = "ARnest1"}.text(), host).status, 0);
  // nest21 does not exist. That the error speaks of depth and not of a missing file shows that the
  // depth is checked first.
  host.files["nest20"] = "ARnest21";
  for (const std::string music : {"ARitself", "ARone", "ARnest1"}) {
    const Outcome outcome = run_text(Piece{.music = music}.text(), host);
    expect_error(outcome, 2, "Include files include each other or nest too deeply");
    EXPECT_THAT(outcome.console, HasSubstr("description given below\n\n ERROR in line "));
  }
}

TEST(IncludeFiles, AndTheInputMustBeRegularFiles) {
  MemoryHost host = host_with_library();
  // These paths are in the file map as well, so the kind of a file has to be asked before its text
  // is used.
  host.others = {"pipe", "lib/far"};
  host.files["pipe"] = "";
  expect_error(run_text(Piece{.music = "c04 /\nA ARpipe"}.text(), host), 5, "An include file must be a regular file");
  const Outcome found_further = run_text(Piece{.music = "ARfar"}.text(), host);
  expect_error(found_further, 3, "An include file must be a regular file");
  // No "Opening" line comes between, and the line number is that of the piece: the file is refused
  // before it is entered.
  EXPECT_THAT(found_further.log, HasSubstr("Could not find far, checking further.\n\n ERROR in line 6, bar 1"));

  // No line of the input names this file or the job, so their messages carry no line or column.
  host.others = {"lib/tov.mod"};
  host.files["lib/tov.mod"] = "";
  EXPECT_THAT(
      run_text(Piece{.music = "c04 /"}.text(), host).log,
      EndsWith("Opening global include file lib/tov.mod\nCannot read file lib/tov.mod, which is not a regular file\n"));
  host.others = {"piece.tov"};
  const Outcome job = run_text("", host);
  EXPECT_EQ(job.status, 1);
  EXPECT_THAT(job.log, EndsWith("Opening piece.tov\nCannot read file piece.tov, which is not a regular file\n"));
}

TEST(IncludeFiles, AreNamedWithoutControlCharacters) {
  // A tab is allowed in music but not in a file name, hence the second message. The NUL is added
  // as a separate string because a literal would end at it.
  const Rejection rejections[] = {
      {"c04 /\nARnear" + std::string(1, '\0') + "/x", 7, "Illegal control character in input"},
      {"c04 /\nA ARne\tar", 7, "Illegal control character in file name"},
  };
  for (const auto& [music, column, message] : rejections) {
    expect_error(run_text(Piece{.music = music}.text(), host_with_library()), column, message);
  }
  MemoryHost host;
  // Refused although the piece includes nothing, since the folder is needed for tov.mod anyway.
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
  // The x is in column 79 of the input. The report shows columns 55 to 128 behind " ... ", so 23
  // blanks and the M come before it and both marks stand at position 30.
  const Outcome outcome = run_text(Piece{.music = std::string(77, ' ') + "Mx"}.text());
  const std::string lines = "Illegal character after \"M\" (macro)\n" + std::string(29, ' ') + "v\n ... " +
                            std::string(23, ' ') + "Mx" + std::string(49, ' ') + '\n' + std::string(29, ' ') + "^\n";
  EXPECT_THAT(outcome.console, EndsWith("\n\n ERROR in line 6, bar 1 " + lines));
  EXPECT_THAT(outcome.log, EndsWith("\n ERROR in line 6, bar 1 " + lines));
}

TEST(ErrorReport, ShowsControlCharactersVisiblyWithTheMarksAbove) {
  const Outcome outcome = run_text(Piece{.music = "\\a\tb\\ c04 !"}.text());
  // The bad character is the eleventh of the input but the thirteenth shown: one place for the
  // leading blank, one for the tab that becomes "^I". The marks must count what is shown.
  const std::string lines =
      std::string(12, ' ') + "v\n \\a^Ib\\ c04 !" + std::string(67, ' ') + '\n' + std::string(12, ' ') + "^\n";
  EXPECT_THAT(outcome.console, HasSubstr(" ERROR in line 6, bar 2 This character is not allowed here\n" + lines));
  EXPECT_THAT(outcome.log, EndsWith(" ERROR in line 6, bar 2 This character is not allowed here\n" + lines));

  MemoryHost host;
  // Sent as they are, these bytes could change a terminal's title. Even in a comment line they are
  // echoed in caret form, with DEL as "^?".
  host.files["near"] = "%\x1b]0;title\x07\x7f\nc04 /\n";
  const Outcome echoed = run_text(Piece{.music = "ARnear"}.text(), host);
  EXPECT_EQ(echoed.status, 0);
  EXPECT_THAT(echoed.console, HasSubstr("\n %^[]0;title^G^?\n"));
  EXPECT_THAT(echoed.log, HasSubstr("\n%^[]0;title^G^?\n"));
}

TEST(ErrorReport, RefusesControlCharactersButTabsInTextsForTheTexFile) {
  const std::string setup = "1 1 4 4 4 4 0 0\n1 1 20 0\n";
  // One row each for an instrument name, a title, a TeX string and a file name. The last literal
  // is split because the c would otherwise be read as a further hex digit of the escape.
  const std::pair<std::string, int> refused[] = {
      {setup + "Fl\x1b[2Jute\nt\n./\nc04 /\n", 3},
      {setup + "\nt\n./\nTt\nSo\0nata\nc04 /\n"s, 3},
      {setup + "\nt\n./\nc04 \\mark\x01\\ /\n", 10},
      {setup + "\nt\n./\nc04 /\nARin\x1b"
               "c\n",
       5},
  };
  for (const auto& [text, column] : refused) {
    SCOPED_TRACE(text);
    const Outcome outcome = run_text(text);
    expect_error(outcome, column, "Illegal control character in input");
    EXPECT_EQ(outcome.console.find('\x1b'), std::string::npos);
    EXPECT_EQ(find_control_character(outcome.log.substr(0, outcome.log.find('\n'))), std::string::npos);
  }
  // Tabs are the exception and reach the TeX file unchanged.
  const Outcome tab = run_text(setup + "Fl\tute\nt\n./\nTt\nSo\tnata\nc04 /\n");
  EXPECT_EQ(tab.status, 0);
  EXPECT_THAT(tab.tex, HasSubstr("{So\tnata}"));
}

}  // namespace
}  // namespace tov::test
