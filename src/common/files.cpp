#include "common/files.h"

#include <utility>

namespace tov {
namespace {

[[noreturn]] void fail_to_write(Reporter& reporter, const std::string& path) {
  reporter.console();
  reporter.fail("Cannot write file " + path);
}

}  // namespace

std::string read_file(Reporter& reporter, const std::string& path) {
  std::optional<std::string> contents = reporter.host().read_file(path);
  if (!contents) reporter.fail("Cannot read file " + path);
  return *std::move(contents);
}

void write_file(Reporter& reporter, const std::string& path, std::string_view contents) {
  if (!reporter.host().write_file(path, contents)) fail_to_write(reporter, path);
}

void replace_file(Reporter& reporter, const std::string& path, std::string_view contents) {
  Host& host = reporter.host();
  const std::string temporary = path + ".part";
  if (host.write_file(temporary, contents) && host.rename(temporary, path)) return;
  host.remove(temporary);
  fail_to_write(reporter, path);
}

}  // namespace tov
