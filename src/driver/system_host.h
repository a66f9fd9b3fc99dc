// The real files, environment and console.
#pragma once

#include "common/host.h"

namespace tov::driver {

// Answers the Host calls through POSIX and the C library, and holds no data of its own. File calls
// report failure as none, nullopt or false, except remove, which reports nothing.
class SystemHost final : public Host {
 public:
  FileKind kind_of(const std::string& path) override;
  std::optional<std::string> read_file(const std::string& path) override;
  std::optional<std::string> write_temporary(const std::string& path, std::string_view contents) override;
  bool rename(const std::string& from, const std::string& to) override;
  void remove(const std::string& path) override;
  std::optional<std::string> environment(const std::string& name) override;
  void print(std::string_view text) override;
  std::string read_line() override;
};

}  // namespace tov::driver
