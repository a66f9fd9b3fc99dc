/*
 * Runs the whole program on a host kept in memory and checks the exit status, the console, the log
 * and the files a run leaves. A test fills a MemoryHost, hands it to run_program or to a helper
 * that takes the input text, and reads the result from the Outcome, whose own host holds the files
 * after the run. Paths are plain map keys here, so a test must spell a path just as the program
 * does: "./piece.tex" and "piece.tex" are different files. Failures are set up through the host
 * too, as a full disk, a folder in the way or exhausted memory.
 */
#include <map>

#include <gmock/gmock.h>

#include "support/piece.h"

namespace tov::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

MemoryHost host_with(const std::string& path, const std::string& music = "c04 /") {
  MemoryHost host;
  host.files[path] = Piece{.music = music}.text();
  return host;
}

// The pickup makes the first bar number 0, so c0 is bar 1, the eight-bar rest covers 2 to 9 and
// the last bar is 10. The nlbuf line and "Now run TeX" go to the log alone, and leading blanks
// differ, so both texts are spelled out.
TEST(Run, TellsItsProgressOnTheConsoleAndInTheLog) {
  const Outcome outcome = run_soundly({.music = "c44 | c0 | rm8 | c0 /\n  /", .pickup = "1"});
  const std::string bars = "\n  Bar 0  Bar 1\n Multibar rest, bars   2-   9\n  Bar 10\n";
  const std::string removal = " Removing last line of \"<blank><blank>/\"\n";
  EXPECT_EQ(outcome.console,
            " This is TOV, Version 4.12 , 09 Mar 08\n Opening piece.tov\n\n Starting first TOV pass\n" + bars +
                " Done with first pass\n\n" + removal + "\n Starting second TOV pass\n\n" + bars +
                " Writing ./piece.tex\n Done with second TOV pass.\n");
  EXPECT_EQ(outcome.log, "This is TOV, Version 4.12 , 09 Mar 08\nOpening piece.tov\n Starting first TOV pass\n" + bars +
                             " Done with first pass\n\n nlbuf: 7\n" + removal + "Starting second TOV pass\n" + bars +
                             "Writing ./piece.tex\n Done with second TOV pass.  Now run TeX\n");
  // A sound run leaves 0, right-aligned in six columns; a run stopped by an error in the input
  // leaves the number of the faulty line.
  EXPECT_EQ(outcome.host.files.at("tovaerr.dat"), "     0\n");
}

// Nine entries of 7 characters and two of 8 make 63 + 16 = 79, so bar 11 still fits and bar 12
// opens a new line.
TEST(Run, WrapsTheBarNumbersAtColumn79) {
  EXPECT_THAT(run_soundly({.music = "c04 c c c c c c c c c c c /"}).console,
              HasSubstr("  Bar 9  Bar 10  Bar 11\n  Bar 12\n"));
}

TEST(Run, FindsTheJobHoweverItIsNamed) {
  // The file on the host ends in ".TOV", so each spelling must find it: either case of the ending,
  // no ending with surplus arguments, and no argument at all, where the typed line is used and its
  // trailing blank dropped.
  const std::vector<std::string> command_lines[] = {{"piece.tov"}, {"piece.TOV"}, {"piece", "extra", "more"}, {}};
  for (const std::vector<std::string>& arguments : command_lines) {
    MemoryHost host = host_with("piece.TOV");
    host.typed_lines = {"piece "};
    const Outcome outcome = run_program(arguments, host);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.log, HasSubstr("Opening piece.TOV\n"));
  }
}

TEST(Run, RefusesABadCommandLineBeforeThereIsALog) {
  const struct {
    std::vector<std::string> arguments;
    std::string typed;
    std::string console;
  } refusals[] = {
      {{}, "", " No was jobname entered. Try again.\n"},
      {{}, "pie\tce", " Jobname holds a control character. Try again.\n"},
      {{std::string(45, 'x')}, "", " Jobname is too long. Try again.\n"},
      {{"songs/" + std::string(45, 'x')}, "", " Jobname is too long. Try again.\n"},
      {{"-o", ""}, "", " No was jobname entered. Try again.\n"},
      {{"-x", "piece"}, "", " Illegal option on command line\n"},
      {{"other"}, "", " Cannot find file other.tov\n"},
  };
  // Shown just when no argument is given, so it precedes the first two messages of the table.
  const std::string prompt =
      " You could have entered a jobname on the command line,\n       but you may enter one now:\n";
  for (const auto& [arguments, typed, console] : refusals) {
    MemoryHost host = host_with("piece.tov");
    host.typed_lines = {typed};
    const Outcome outcome = run_program(arguments, host);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.console, (arguments.empty() ? prompt : "") + console);
    // The input file is still alone: these refusals come before a log or an error-line file is
    // made.
    EXPECT_EQ(outcome.host.files.size(), 1);
  }
}

// A relative job is put whole behind the output folder. For an absolute job the output folder goes
// between the job's folder and its name, unless it is absolute itself and replaces the job's
// folder.
TEST(Run, WritesTheTexFileWhereTheJobsFolderLeadsToTheOutputFolder) {
  // The length limit is on the name without its folder: these 44 characters pass although the
  // whole path has 58, while 45 after "songs/" are refused above.
  const std::string long_name = std::string(40, 'x') + ".tov";
  const struct {
    std::string job, output_folder, tex;
  } jobs[] = {
      {"songs/john", "./", "./songs/john.tex"},
      {"songs/john", "out/", "out/songs/john.tex"},
      {"/home/u/songs/john", "./", "/home/u/songs/./john.tex"},
      {"/home/u/songs/john.tov", "../out/", "/home/u/songs/../out/john.tex"},
      {"/home/u/songs/john", "/out/", "/out/john.tex"},
      {"/home/u/my.tovs/john", "./", "/home/u/my.tovs/./john.tex"},
      {"/home/u/songs/" + long_name, "./", "/home/u/songs/./" + std::string(40, 'x') + ".tex"},
  };
  for (const auto& [job, output_folder, tex] : jobs) {
    const std::string input = job.ends_with(".tov") ? job : job + ".tov";
    MemoryHost host;
    host.files[input] = "1 1 4 4 4 4 0 0 1 1 20 0\n\nt\n" + output_folder + "\nc04 /\n";
    const Outcome outcome = run_program({job}, host);
    EXPECT_EQ(outcome.status, 0) << outcome.console;
    EXPECT_TRUE(outcome.host.files.contains(tex)) << job;
    // The log stays beside the input, whatever the output folder is.
    EXPECT_TRUE(outcome.host.files.contains(input.substr(0, input.size() - 4) + ".tvl"));
  }
}

TEST(Run, RefusesMoreInputThanTheStoreHolds) {
  const std::string piece = Piece{.music = "c04 /"}.text();  // six lines
  // 6 + 9593 = 9599 lines pass; one more makes 9600 and is refused.
  EXPECT_EQ(run_text(piece + std::string(9593, '\n')).status, 0);
  EXPECT_THAT(run_text(piece + std::string(9594, '\n')).log, EndsWith("Too many lines in input file\n"));

  // Comments do not count, but no file is read beyond its first 16 MiB.
  const std::string commented = piece + '%';
  // The filler extends the comment line, so the file reaches the byte limit exactly without using
  // up the store for music.
  EXPECT_EQ(run_text(commented + std::string(max_read_bytes - commented.size(), '-')).status, 0);
  EXPECT_THAT(run_text(commented + std::string(max_read_bytes + 1 - commented.size(), '-')).console,
              EndsWith(" Too many characters in file, stopping\n"));

  std::string wide;
  // These 1024 lines of 200 characters just fit, and the single 'x' added below is one too many.
  // The lines are no real score, so the first check looks for the missing message and not at the
  // status.
  for (int line = 0; line < 1024; ++line) wide += std::string(200, 'x') + '\n';
  EXPECT_THAT(run_text(wide).console, Not(HasSubstr("Too many")));
  const Outcome outcome = run_text(wide + 'x');
  EXPECT_EQ(outcome.status, 1);
  EXPECT_THAT(outcome.console, EndsWith(" Too many characters in file, stopping\n"));
}

/// What a run leaves of the outputs that an earlier run wrote: each as it was, or new.
std::map<std::string, std::string> earlier_outputs(const MemoryHost& host) {
  std::map<std::string, std::string> kept;
  for (const auto& [path, text] : host.files) {
    // A replaced file drops out because its text has changed. A ".part" file is kept whatever it
    // holds, so a temporary left behind spoils the comparison.
    if (text == "earlier" || path.ends_with(".part")) kept[path] = text;
  }
  return kept;
}

// Pass music with "Id" where the MIDI and dbm files matter, since that makes a run write them.
MemoryHost host_with_earlier_outputs(const std::string& music) {
  MemoryHost host = host_with("piece.tov", music);
  for (const std::string path : {"./piece.tex", "piece.mid", "piece.dbm", "piece.tvl", "tovaerr.dat"}) {
    host.files[path] = "earlier";
  }
  return host;
}

TEST(Run, AFailedWriteIsReportedAndLeavesEveryEarlierOutputAlone) {
  const std::map<std::string, std::string> untouched = {
      {"./piece.tex", "earlier"}, {"piece.mid", "earlier"}, {"piece.dbm", "earlier"}};
  for (const std::string path : {"./piece.tex", "piece.mid", "piece.dbm", "piece.tvl", "tovaerr.dat"}) {
    SCOPED_TRACE(path);
    for (const bool is_folder : {false, true}) {
      MemoryHost host = host_with_earlier_outputs("Id c04 /");
      if (is_folder) {
        // The path must not be a regular file and something else at once.
        host.files.erase(path);
        host.others = {path};
      } else {
        host.full_disk = {path};
      }
      const Outcome outcome = run_program({"piece"}, host);
      EXPECT_EQ(outcome.status, 1);
      EXPECT_THAT(outcome.console, EndsWith("\n Cannot write file " + path + '\n'));
      if (path != "piece.tvl") {
        EXPECT_THAT(outcome.log, EndsWith("Cannot write file " + path + '\n'));
      }
      // The log and the error-line file are written whatever else fails.
      std::map<std::string, std::string> expected = untouched;
      // The log and the error-line file are normally replaced and so absent from the map. They
      // keep the earlier text just when they are the file that fails; a folder has no text at all,
      // hence the erase that follows.
      if (path == "piece.tvl" || path == "tovaerr.dat") expected[path] = "earlier";
      if (is_folder) expected.erase(path);
      EXPECT_EQ(earlier_outputs(outcome.host), expected);
    }
  }
}

TEST(Run, ThatStopsLeavesTheEarlierTexAndMidiFilesAndTellsWhy) {
  const Outcome outcome = run_program({"piece"}, host_with_earlier_outputs("Id c04 !"));
  EXPECT_EQ(outcome.status, 1);
  // c04 fills bar 1, so the bad character already counts as bar 2.
  EXPECT_THAT(outcome.log, HasSubstr(" ERROR in line 6, bar 2"));
  EXPECT_EQ(outcome.host.files.at("tovaerr.dat"), "     6\n");
  EXPECT_EQ(earlier_outputs(outcome.host),
            (std::map<std::string, std::string>{
                {"./piece.tex", "earlier"}, {"piece.mid", "earlier"}, {"piece.dbm", "earlier"}}));
}

TEST(Run, LeavesTheTemporaryFilesOfOtherRunsAlone) {
  MemoryHost host = host_with_earlier_outputs("Id c04 /");
  host.files["./piece.tex.1.part"] = "another run's";
  host.files["piece.tvl.2.part"] = "another run's";
  const Outcome outcome = run_program({"piece"}, host);
  EXPECT_EQ(outcome.status, 0);
  EXPECT_THAT(outcome.tex, EndsWith("\\bye\n"));
  EXPECT_THAT(outcome.log, EndsWith(" Bytes used:      9    15\n"));
  // Exactly these two may remain: the five earlier outputs were replaced, and the run's own
  // temporaries are gone.
  EXPECT_EQ(earlier_outputs(outcome.host), (std::map<std::string, std::string>{{"./piece.tex.1.part", "another run's"},
                                                                               {"piece.tvl.2.part", "another run's"}}));
}

TEST(Run, EndsWithAMessageWhenMemoryRunsOut) {
  MemoryHost host = host_with("piece.tov");
  host.exhausting = {"piece.tov"};
  const Outcome outcome = run_program({"piece"}, host);
  EXPECT_EQ(outcome.status, 1);
  EXPECT_THAT(outcome.console, EndsWith("\n Out of memory, stopping\n"));
  EXPECT_THAT(outcome.log, EndsWith("\nOut of memory, stopping\n"));
}

}  // namespace
}  // namespace tov::test
