// The one seam to the outside world: files, environment and console.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tov {

class Host {
 public:
  virtual ~Host() = default;

  virtual bool exists(const std::string& path) = 0;
  virtual std::optional<std::string> read_file(const std::string& path) = 0;
  /// Creates or overwrites the file. After a failure it may hold any part of the contents.
  [[nodiscard]] virtual bool write_file(const std::string& path, std::string_view contents) = 0;
  [[nodiscard]] virtual bool rename(const std::string& from, const std::string& to) = 0;
  virtual void remove(const std::string& path) = 0;

  virtual std::optional<std::string> environment(const std::string& name) = 0;

  virtual void print(std::string_view text) = 0;
  /// One typed line without its line end; empty when the console has no more to give.
  virtual std::string read_line() = 0;
};

}  // namespace tov
