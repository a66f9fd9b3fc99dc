/*
 * Checks the host that works on real files, and the replacement of files built on it, in a
 * temporary folder made for each test. The first tests call SystemHost, replace_file and
 * OutputFiles directly; the later ones run the whole program with that folder as the working
 * folder. New text goes into a temporary file that then takes the place of its target, so readers,
 * links and failed runs must never show a half-written or lost file. Most tests end by listing the
 * folder, which reveals any temporary left over.
 */
#include "driver/system_host.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <random>
#include <sys/stat.h>
#include <thread>

#include <gmock/gmock.h>

#include "common/files.h"
#include "driver/run.h"
#include "support/memory_host.h"
#include "support/piece.h"

namespace tov::driver {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::EndsWith;
using testing::HasSubstr;
using testing::MatchesRegex;

/// A folder of its own for each test, so that tests that run at once don't meet.
class RealFiles : public testing::Test {
 protected:
  void SetUp() override { fs::create_directory(folder_); }
  void TearDown() override { fs::remove_all(folder_); }

  // An empty name gives the folder with a slash at its end, which serves as a prefix or as the
  // folder itself.
  std::string path(const std::string& name) const { return folder_.string() + '/' + name; }
  // A file that cannot be read becomes "(none)", so a comparison fails with a readable text
  // instead of an exception.
  std::string contents(const std::string& name) { return host.read_file(path(name)).value_or("(none)"); }
  // The unnamed stream is closed at the end of the statement, so the text is on disk for the next
  // step. It writes through a link, unlike replace_file.
  void write(const std::string& name, const std::string& text) { std::ofstream(path(name)) << text; }
  /// The names in the folder.
  std::vector<std::string> names() const {
    std::vector<std::string> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_)) found.push_back(entry.path().filename());
    // A directory iterator gives no fixed order, and the tests compare exact lists.
    std::sort(found.begin(), found.end());
    return found;
  }

  SystemHost host;
  // Built from host, so it must stay declared after it.
  Reporter reporter{host};

 private:
  fs::path folder_ = fs::temp_directory_path() / ("tov-" + std::to_string(std::random_device()()));
};

/// Runs the step on a thread of its own, and waits ten seconds at most, so that a step that waits for ever fails the
/// test instead of holding it up. The step must hold what it uses.
template <typename Result>
std::optional<Result> within_seconds(std::function<Result()> step) {
  // Shared with the thread, which may still set its value after this function has given up and
  // returned.
  auto promise = std::make_shared<std::promise<Result>>();
  std::future<Result> result = promise->get_future();
  // Detached because joining would wait for a stuck step. The future of std::async would not do
  // either: its destructor blocks until the step ends.
  std::thread([promise, step] { promise->set_value(step()); }).detach();
  if (result.wait_for(std::chrono::seconds(10)) != std::future_status::ready) return std::nullopt;
  return result.get();
}

/// A NUL would cut the name that is opened; the other control characters are refused alike.
void expect_names_refused(Host& host, const std::string& folder) {
  Reporter reporter(host);
  replace_file(reporter, folder + "kept", "kept");
  // The s suffix keeps what follows the NUL; a plain literal would end there. Cut at the NUL, the
  // first name would be "kept", an existing file.
  for (const std::string& name : {"kept\0/x"s, "kept\t"s, "kept\x7f"s, "a\nb"s}) {
    SCOPED_TRACE(name);
    const std::string path = folder + name;
    EXPECT_FALSE(host.write_temporary(path, "lost"));
    EXPECT_FALSE(host.rename(folder + "kept", path));
    // This gives no result to check; that "kept" can still be read below shows that nothing was
    // removed under a cut name.
    host.remove(path);
    EXPECT_EQ(host.kind_of(path), FileKind::none);
    EXPECT_FALSE(host.read_file(path));
    EXPECT_EQ(host.read_file(folder + "kept"), "kept");
  }
}

TEST_F(RealFiles, NamesWithControlCharactersAreRefused) {
  expect_names_refused(host, path(""));
  EXPECT_THAT(names(), testing::ElementsAre("kept"));
}

TEST(MemoryFiles, NamesWithControlCharactersAreRefusedAsOnDisk) {
  test::MemoryHost host;
  expect_names_refused(host, "");
  EXPECT_EQ(host.files.size(), 1);
}

TEST_F(RealFiles, OnlyARegularFileIsReadAndNothingWaits) {
  // Opening a pipe for reading normally blocks until someone opens it for writing, and here nobody
  // does.
  ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
  // The lambda owns its path and makes its own host, since its thread can outlive the fixture.
  const std::function<bool()> pipe_gives_nothing = [pipe = path("pipe")] { return !SystemHost().read_file(pipe); };
  // An empty optional would mean the ten seconds ran out, false that something was read.
  EXPECT_EQ(within_seconds(pipe_gives_nothing), std::optional(true));
  EXPECT_EQ(host.kind_of(path("pipe")), FileKind::other);
  EXPECT_EQ(host.kind_of(path("")), FileKind::other);
  EXPECT_FALSE(host.read_file(path("")));
  // A device that never ends, so it has to be refused by its kind and not by its size.
  EXPECT_FALSE(host.read_file("/dev/zero"));
  EXPECT_THROW(read_file(reporter, path("pipe")), Fatal);

  // The link may be made before its target exists. Unlike a replacement, reading and kind_of
  // follow it.
  fs::create_symlink(path("piece"), path("link"));
  write("piece", "c04 /");
  EXPECT_EQ(host.kind_of(path("link")), FileKind::regular);
  EXPECT_EQ(host.read_file(path("link")), "c04 /");
  EXPECT_EQ(host.kind_of(path("none")), FileKind::none);
}

TEST_F(RealFiles, AHugeFileIsReadNoFurtherThanTheLimit) {
  write("huge", "");
  // The file grows without its bytes being written, so the test stays quick.
  fs::resize_file(path("huge"), max_read_bytes * 2);
  // One byte beyond the limit is read, which lets the caller tell a file that is too long from one
  // that just fits.
  EXPECT_EQ(host.read_file(path("huge"))->size(), max_read_bytes + 1);
  EXPECT_THROW(read_file(reporter, path("huge")), Fatal);
}

TEST_F(RealFiles, AFileIsReplacedNeverThroughALinkAndNoTemporaryIsLeft) {
  write("victim", "mine");
  for (const std::string name : {"piece.tvl", "tovaerr.dat"}) {
    fs::create_symlink(path("victim"), path(name));
    replace_file(reporter, path(name), "new");
    EXPECT_EQ(contents(name), "new");
    // Reading by name would give "new" through a link as well, so the link itself and its old
    // target are checked too.
    EXPECT_FALSE(fs::is_symlink(path(name)));
  }
  EXPECT_EQ(contents("victim"), "mine");
  EXPECT_THAT(names(), testing::ElementsAre("piece.tvl", "tovaerr.dat", "victim"));
}

TEST_F(RealFiles, EachTemporaryFileIsNewAndNamedForItsFile) {
  // A link where another run's file might stand, or that someone planted, is left alone: a name is never taken twice.
  const std::optional<std::string> first = host.write_temporary(path("piece.tex"), "one");
  const std::optional<std::string> second = host.write_temporary(path("piece.tex"), "two");
  ASSERT_TRUE(first && second);
  EXPECT_NE(*first, *second);
  EXPECT_THAT(*first, MatchesRegex(".*/piece\\.tex\\.[A-Za-z0-9]{6}\\.part"));
  EXPECT_EQ(host.read_file(*first), "one");
  EXPECT_EQ(host.read_file(*second), "two");
  EXPECT_FALSE(host.write_temporary(path("no folder/piece.tex"), "lost"));

  // Made as any new file is, so that others may read the TeX where the folder lets them.
  const mode_t mask = ::umask(022);
  replace_file(reporter, path("shared.tex"), "score");
  ::umask(mask);
  EXPECT_EQ(fs::status(path("shared.tex")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
}

TEST_F(RealFiles, ARunThatFailsLeavesEveryEarlierFileAsItWas) {
  write("piece.tex", "earlier");
  // A file cannot be renamed over a folder, so this output fails in commit although its text could
  // be written.
  fs::create_directory(path("piece.mid"));
  {
    // piece.tex is added first, yet the failure of the second file must leave it alone. Each block
    // ends the life of its OutputFiles, which must clear away its temporaries before the folder is
    // listed.
    OutputFiles outputs(reporter);
    outputs.add(path("piece.tex"), "new");
    outputs.add(path("piece.mid"), "new");
    EXPECT_THROW(outputs.commit(), Fatal);
  }
  {
    OutputFiles outputs(reporter);
    outputs.add(path("piece.tex"), "new");
    // A missing folder already shows in add, where the temporary file is written, and not first in
    // commit.
    EXPECT_THROW(outputs.add(path("no folder/piece.mid"), "new"), Fatal);
  }
  { OutputFiles(reporter).add(path("piece.tex"), "never put in place"); }
  EXPECT_EQ(contents("piece.tex"), "earlier");
  EXPECT_THAT(names(), testing::ElementsAre("piece.mid", "piece.tex"));
}

TEST_F(RealFiles, AReaderOnlyEverSeesAWholeFileWhileManyReplaceIt) {
  constexpr int writers = 20;
  constexpr int rounds = 30;
  // Letter and length both follow from the writer: 0 gives 300,000 times 'a', 19 gives 319,000
  // times 't'. The first byte is thus enough to work out the whole text, and a mixed or shortened
  // one differs.
  const auto score_of = [](int writer) {
    return std::string(300'000 + writer * 1000, static_cast<char>('a' + writer));
  };
  std::atomic<bool> writing = true;
  std::atomic<int> torn = 0;
  std::thread reader([&] {
    while (writing) {
      const std::optional<std::string> seen = host.read_file(path("piece.tex"));
      // Before the first replacement there is no file, which does not count as torn.
      if (seen && !seen->empty() && *seen != score_of((*seen)[0] - 'a')) ++torn;
    }
  });
  std::vector<std::future<int>> failures;
  for (int writer = 0; writer < writers; ++writer) {
    // Without launch::async the writers might be put off and run one by one in get(). The number
    // is captured by value because the loop goes on changing it.
    failures.push_back(std::async(std::launch::async, [&, writer] {
      SystemHost own_host;
      Reporter own_reporter(own_host);
      int failed = 0;
      for (int round = 0; round < rounds; ++round) {
        try {
          replace_file(own_reporter, path("piece.tex"), score_of(writer));
        } catch (const Fatal&) {
          // Counted here, so that one failure does not end the writer's remaining rounds.
          ++failed;
        }
      }
      return failed;
    }));
  }
  int failed = 0;
  // get() waits for each writer, so the reader is told to stop only after the last replacement;
  // torn is read once the reader has joined.
  for (std::future<int>& writer : failures) failed += writer.get();
  writing = false;
  reader.join();
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(torn, 0);
  EXPECT_THAT(names(), testing::ElementsAre("piece.tex"));
}

/// Whole runs of the program, in a folder that is also the working folder, where "tovaerr.dat" goes.
class RealRuns : public RealFiles {
 protected:
  // The old working folder is noted before the change, and the console output is captured to keep
  // it out of the test report.
  void SetUp() override {
    RealFiles::SetUp();
    working_folder_ = fs::current_path();
    fs::current_path(path(""));
    testing::internal::CaptureStdout();
  }
  void TearDown() override {
    testing::internal::GetCapturedStdout();
    // Leaves the folder before the base class removes it.
    fs::current_path(working_folder_);
    RealFiles::TearDown();
  }

  // Static and with a host of its own, so that it can run on many threads and without the fixture.
  static int run_job(const std::string& job) {
    SystemHost host;
    const std::vector<std::string> arguments = {job};
    return run(arguments, host);
  }
  /// The job "piece", with its outputs in the working folder.
  void write_piece(const std::string& music) { write("piece.tov", test::Piece{.music = music}.text()); }
  static int run_piece() { return run_job("piece"); }

 private:
  fs::path working_folder_;
};

TEST_F(RealRuns, ReplaceWhatALinkStandsForAndNotWhatItLeadsTo) {
  write_piece("c04 /");
  for (const std::string name : {"piece.tex", "piece.tvl", "tovaerr.dat"}) {
    write("victim of " + name, "mine");
    fs::create_symlink(path("victim of " + name), path(name));
  }
  EXPECT_EQ(run_piece(), 0);
  for (const std::string name : {"piece.tex", "piece.tvl", "tovaerr.dat"}) {
    EXPECT_EQ(contents("victim of " + name), "mine");
    EXPECT_FALSE(fs::is_symlink(path(name)));
  }
  EXPECT_THAT(contents("piece.tex"), EndsWith("\\bye\n"));
  EXPECT_THAT(contents("piece.tvl"), EndsWith("Now run TeX\n"));
  EXPECT_EQ(contents("tovaerr.dat"), "     0\n");
}

TEST_F(RealRuns, ThatCannotPutAFileInItsPlaceLeaveEveryEarlierOne) {
  write_piece("Id c04 /");
  write("piece.tex", "earlier");
  write("piece.dbm", "earlier");
  fs::create_directory(path("piece.mid"));
  EXPECT_EQ(run_piece(), 1);
  EXPECT_EQ(contents("piece.tex"), "earlier");
  EXPECT_EQ(contents("piece.dbm"), "earlier");
  // The log and the error-line file are still written, so the reason can be read although the
  // scores stay as they were.
  EXPECT_THAT(contents("piece.tvl"), EndsWith("\nCannot write file piece.mid\n"));
  EXPECT_THAT(names(),
              testing::ElementsAre("piece.dbm", "piece.mid", "piece.tex", "piece.tov", "piece.tvl", "tovaerr.dat"));
}

TEST_F(RealRuns, RefuseANamedPipeWithoutWaitingForIt) {
  ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo(path("pipe.tov").c_str(), 0600), 0);
  // One pipe is met as an include file, the other as the job itself; these take different paths to
  // an error.
  write_piece("ARpipe\nc04 /");
  const std::function<std::pair<int, int>()> runs = [] { return std::pair(run_piece(), run_job("pipe")); };
  EXPECT_EQ(within_seconds(runs), std::pair(1, 1));
  EXPECT_THAT(contents("piece.tvl"), HasSubstr(" ERROR in line 6, bar 1 An include file must be a regular file\n"));
  EXPECT_THAT(contents("pipe.tvl"), EndsWith("\nCannot read file pipe.tov, which is not a regular file\n"));
}

TEST_F(RealRuns, OfOneJobAtOnceEachSucceedAndLeaveWholeFiles) {
  constexpr int runs_at_once = 20;
  constexpr int rounds = 10;
  write_piece("Id c04 d e f | g a b c /");
  // A run on its own supplies the expected texts. The job's input never changes, so whichever run
  // puts its file in place last, the bytes must match.
  ASSERT_EQ(run_piece(), 0);
  std::map<std::string, std::string> outputs;
  for (const std::string name : {"piece.tex", "piece.mid", "piece.dbm", "piece.tvl", "tovaerr.dat"}) {
    outputs[name] = contents(name);
  }
  int failed = 0;
  for (int round = 0; round < rounds; ++round) {
    std::vector<std::future<int>> runs;
    for (int run = 0; run < runs_at_once; ++run) runs.push_back(std::async(std::launch::async, run_piece));
    for (std::future<int>& run : runs) failed += run.get();
    // Compared after all 20 runs of the round have ended; ten rounds make 200 runs.
    for (const auto& [name, text] : outputs) EXPECT_EQ(contents(name), text) << name;
  }
  EXPECT_EQ(failed, 0);
  EXPECT_THAT(names(),
              testing::ElementsAre("piece.dbm", "piece.mid", "piece.tex", "piece.tov", "piece.tvl", "tovaerr.dat"));
}

}  // namespace
}  // namespace tov::driver
