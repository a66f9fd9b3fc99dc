// Reading and writing whole files. A failure names the file and ends the run.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/reporter.h"

namespace tov {

/// A regular file alone. Refuses a file of more than `max_read_bytes`.
std::string read_file(Reporter& reporter, const std::string& path);

/// Files that replace earlier ones all together or not at all. Each is written whole under a name of its own beside
/// its place; none takes its place before all are written. What is not put in place is removed.
class OutputFiles {
 public:
  explicit OutputFiles(Reporter& reporter) : reporter_(reporter) {}
  OutputFiles(const OutputFiles&) = delete;
  OutputFiles& operator=(const OutputFiles&) = delete;
  ~OutputFiles() { discard(); }

  void add(const std::string& path, std::string_view contents);
  /// Puts every file in its place, in the order in which they were added.
  void commit();
  /// Leaves every earlier file as it was.
  void discard();

 private:
  struct Written {
    std::string path;
    std::string temporary;
  };

  Reporter& reporter_;
  std::vector<Written> written_;
};

/// One file on its own, written as `OutputFiles` writes it: a failure leaves the earlier file as it was.
void replace_file(Reporter& reporter, const std::string& path, std::string_view contents);

}  // namespace tov
