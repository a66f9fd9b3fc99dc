/*
 * Reads whole files within a size limit, and writes files in two steps: `add` puts each under a
 * temporary name, then `commit` renames them into place. The list of written files holds just the
 * temporaries that are still waiting, so `discard` can run at any moment, also from the
 * destructor.
 */
#include "common/files.h"

#include <optional>
#include <utility>

namespace tov {
namespace {

// The empty line ends a line of bar numbers that may still be open on the console.
[[noreturn]] void fail_to_write(Reporter& reporter, const std::string& path) {
  reporter.console();
  reporter.fail("Cannot write file " + path);
}

}  // namespace

std::string read_file(Reporter& reporter, const std::string& path) {
  if (reporter.host().kind_of(path) == FileKind::other) {
    reporter.fail("Cannot read file " + path + ", which is not a regular file");
  }
  std::optional<std::string> contents = reporter.host().read_file(path);
  if (!contents) reporter.fail("Cannot read file " + path);
  // The host gives one byte more than the limit for a longer file, which is how it shows here.
  if (contents->size() > max_read_bytes) reporter.fail_on_console("Too many characters in file, stopping");
  return *std::move(contents);
}

void OutputFiles::add(const std::string& path, std::string_view contents) {
  std::optional<std::string> temporary = reporter_.host().write_temporary(path, contents);
  if (!temporary) {
    discard();
    fail_to_write(reporter_, path);
  }
  written_.push_back({path, *std::move(temporary)});
}

void OutputFiles::commit() {
  Host& host = reporter_.host();
  // A folder in a file's place is the one hindrance that can be seen before any file has moved.
  for (const Written& file : written_) {
    if (host.kind_of(file.path) == FileKind::other) {
      // A copy, because `discard` empties the list that `file` refers to.
      const std::string path = file.path;
      discard();
      fail_to_write(reporter_, path);
    }
  }
  while (!written_.empty()) {
    const Written file = written_.front();
    // Off the list before the rename, so that a later `discard` leaves alone what has been dealt
    // with.
    written_.erase(written_.begin());
    if (!host.rename(file.temporary, file.path)) {
      host.remove(file.temporary);
      discard();
      fail_to_write(reporter_, file.path);
    }
  }
}

void OutputFiles::discard() {
  for (const Written& file : written_) reporter_.host().remove(file.temporary);
  written_.clear();
}

void replace_file(Reporter& reporter, const std::string& path, std::string_view contents) {
  OutputFiles file(reporter);
  file.add(path, contents);
  file.commit();
}

}  // namespace tov
