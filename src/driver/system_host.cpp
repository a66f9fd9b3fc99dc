#include "driver/system_host.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace tov::driver {
namespace {

/// `mode` is that of `std::fopen`.
bool write_with_mode(const std::string& path, std::string_view contents, const char* mode) {
  if (!is_file_name(path)) return false;
  std::FILE* file = std::fopen(path.c_str(), mode);
  if (file == nullptr) return false;
  const bool written = std::fwrite(contents.data(), 1, contents.size(), file) == contents.size();
  return std::fclose(file) == 0 && written;
}

}  // namespace

bool SystemHost::exists(const std::string& path) {
  std::error_code error;
  return is_file_name(path) && std::filesystem::exists(path, error);
}

std::optional<std::string> SystemHost::read_file(const std::string& path) {
  if (!is_file_name(path)) return std::nullopt;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return std::nullopt;
  std::string contents = roomy_text();
  std::array<char, 16384> buffer{};
  while (contents.size() <= max_read_bytes) {
    const std::size_t wanted = std::min(buffer.size(), max_read_bytes + 1 - contents.size());
    const std::size_t length = std::fread(buffer.data(), 1, wanted, file);
    if (length == 0) break;
    contents.append(buffer.data(), length);
  }
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return std::nullopt;
  return contents;
}

bool SystemHost::write_file(const std::string& path, std::string_view contents) {
  return write_with_mode(path, contents, "wb");
}

bool SystemHost::create_file(const std::string& path, std::string_view contents) {
  // "x" opens with O_EXCL, which never follows a link.
  return write_with_mode(path, contents, "wbx");
}

bool SystemHost::rename(const std::string& from, const std::string& to) {
  if (!is_file_name(from) || !is_file_name(to)) return false;
  std::error_code error;
  std::filesystem::rename(from, to, error);
  return !error;
}

void SystemHost::remove(const std::string& path) {
  if (is_file_name(path)) std::remove(path.c_str());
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
