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
  if (contents->size() > max_read_bytes) reporter.fail_on_console("Too many characters in file, stopping");
  return *std::move(contents);
}

void write_file(Reporter& reporter, const std::string& path, std::string_view contents) {
  if (!reporter.host().write_file(path, contents)) fail_to_write(reporter, path);
}

void replace_file(Reporter& reporter, const std::string& path, std::string_view contents) {
  Host& host = reporter.host();
  const std::string temporary = path + ".part";
  // Whatever has that name, the remains of a run that was killed or a link that someone planted, goes first, so
  // that the file is made new and nothing is written through a link.
  host.remove(temporary);
  if (host.create_file(temporary, contents) && host.rename(temporary, path)) return;
  host.remove(temporary);
  fail_to_write(reporter, path);
}

}  // namespace tov
