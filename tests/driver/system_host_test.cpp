#include "driver/system_host.h"

#include <filesystem>
#include <random>

#include <gmock/gmock.h>

#include "common/files.h"
#include "support/memory_host.h"

namespace tov::driver {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

/// A folder of its own for each test, so that tests that run at once don't meet.
class RealFiles : public testing::Test {
 protected:
  void SetUp() override { fs::create_directory(folder_); }
  void TearDown() override { fs::remove_all(folder_); }

  std::string path(const std::string& name) const { return folder_.string() + '/' + name; }
  std::string contents(const std::string& name) { return host.read_file(path(name)).value_or("(none)"); }

  SystemHost host;

 private:
  fs::path folder_ = fs::temp_directory_path() / ("tov-" + std::to_string(std::random_device()()));
};

/// A NUL would cut the name that is opened; the other control characters are refused alike.
void expect_names_refused(Host& host, const std::string& folder) {
  ASSERT_TRUE(host.write_file(folder + "kept", "kept"));
  for (const std::string& name : {"kept\0/x"s, "kept\t"s, "kept\x7f"s, "a\nb"s}) {
    SCOPED_TRACE(name);
    const std::string path = folder + name;
    EXPECT_FALSE(host.write_file(path, "lost"));
    EXPECT_FALSE(host.create_file(path, "lost"));
    EXPECT_FALSE(host.rename(folder + "kept", path));
    host.remove(path);
    EXPECT_FALSE(host.exists(path));
    EXPECT_FALSE(host.read_file(path));
    EXPECT_EQ(host.read_file(folder + "kept"), "kept");
  }
}

TEST_F(RealFiles, NamesWithControlCharactersAreRefused) { expect_names_refused(host, path("")); }

TEST(MemoryFiles, NamesWithControlCharactersAreRefusedAsOnDisk) {
  test::MemoryHost host;
  expect_names_refused(host, "");
  EXPECT_EQ(host.files.size(), 1);
}

TEST_F(RealFiles, AnEndlessFileIsReadNoFurtherThanTheLimit) {
  EXPECT_EQ(host.read_file("/dev/zero")->size(), max_read_bytes + 1);
  Reporter reporter(host);
  EXPECT_THROW(read_file(reporter, "/dev/zero"), Fatal);
}

TEST_F(RealFiles, ATemporaryFileIsMadeNewAndNeverThroughALink) {
  ASSERT_TRUE(host.write_file(path("victim"), "mine"));
  fs::create_symlink(path("victim"), path("piece.tex.part"));
  Reporter reporter(host);
  replace_file(reporter, path("piece.tex"), "score");
  EXPECT_EQ(contents("victim"), "mine");
  EXPECT_EQ(contents("piece.tex"), "score");
  EXPECT_FALSE(fs::exists(fs::symlink_status(path("piece.tex.part"))));

  fs::create_symlink(path("nowhere"), path("link"));
  EXPECT_FALSE(host.create_file(path("link"), "lost"));
  EXPECT_FALSE(fs::exists(path("nowhere")));
  EXPECT_FALSE(host.create_file(path("victim"), "lost"));
  EXPECT_EQ(contents("victim"), "mine");
}

}  // namespace
}  // namespace tov::driver
