#include "driver/system_host.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace tov::driver {
namespace {

constexpr int attempts_at_a_new_name = 100;

/// Closes the file when it goes.
class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (number_ >= 0) ::close(number_);
  }

  int number() const { return number_; }
  bool open() const { return number_ >= 0; }
  /// Whether everything written reached the file.
  bool close() { return ::close(std::exchange(number_, -1)) == 0; }

 private:
  int number_;
};

/// Six letters or digits, drawn afresh for each name.
std::string unique_word() {
  constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device source;
  std::uniform_int_distribution<std::size_t> pick(0, letters.size() - 1);
  std::string word(6, ' ');
  for (char& c : word) c = letters[pick(source)];
  return word;
}

bool write_all(int file, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written = ::write(file, contents.data(), contents.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    contents.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

/// Reads on until the end or just past the limit.
std::optional<std::string> read_all(int file) {
  std::string contents = roomy_text();
  std::array<char, 16384> buffer{};
  while (contents.size() <= max_read_bytes) {
    const std::size_t wanted = std::min(buffer.size(), max_read_bytes + 1 - contents.size());
    const ssize_t length = ::read(file, buffer.data(), wanted);
    if (length < 0 && errno == EINTR) continue;
    if (length < 0) return std::nullopt;
    if (length == 0) break;
    contents.append(buffer.data(), static_cast<std::size_t>(length));
  }
  return contents;
}

}  // namespace

FileKind SystemHost::kind_of(const std::string& path) {
  struct stat status {};
  if (!is_file_name(path) || ::stat(path.c_str(), &status) != 0) return FileKind::none;
  return S_ISREG(status.st_mode) ? FileKind::regular : FileKind::other;
}

std::optional<std::string> SystemHost::read_file(const std::string& path) {
  if (!is_file_name(path)) return std::nullopt;
  // Opening a named pipe without a writer would wait for one; asked not to wait, it opens, and is then refused.
  Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  struct stat status {};
  if (!file.open() || ::fstat(file.number(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return read_all(file.number());
}

std::optional<std::string> SystemHost::write_temporary(const std::string& path, std::string_view contents) {
  if (!is_file_name(path)) return std::nullopt;
  for (int attempt = 0; attempt < attempts_at_a_new_name; ++attempt) {
    std::string name = path + '.' + unique_word() + ".part";
    // O_EXCL makes the file new, or fails: it never follows a link, nor takes a file that another run has made.
    Descriptor file(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!file.open() && errno == EEXIST) continue;
    if (!file.open()) return std::nullopt;
    // On disk before it is renamed, so that a machine that stops leaves the earlier file or the whole new one.
    if (write_all(file.number(), contents) && ::fsync(file.number()) == 0 && file.close()) return name;
    ::unlink(name.c_str());
    return std::nullopt;
  }
  return std::nullopt;
}

bool SystemHost::rename(const std::string& from, const std::string& to) {
  return is_file_name(from) && is_file_name(to) && std::rename(from.c_str(), to.c_str()) == 0;
}

void SystemHost::remove(const std::string& path) {
  if (is_file_name(path)) ::unlink(path.c_str());
}

std::optional<std::string> SystemHost::environment(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (value == nullptr) return std::nullopt;
  return value;
}

void SystemHost::print(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); }

std::string SystemHost::read_line() {
  std::fflush(stdout);
  std::string line;
  for (int c = std::getchar(); c != EOF && c != '\n'; c = std::getchar()) {
    line += static_cast<char>(c);
    if (line.size() == max_read_bytes) break;
  }
  if (line.ends_with('\r')) line.pop_back();
  return line;
}

}  // namespace tov::driver
