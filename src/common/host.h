// The one seam to the outside world: files, environment and console.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "common/text.h"

namespace tov {

/// No read takes more than this, over a hundred times what the line store holds, so that memory stays bounded
/// whatever a file or the console gives.
inline constexpr std::size_t max_read_bytes = std::size_t{16} << 20;

/// Every host refuses a name that holds a control character: a NUL would cut the name that is opened.
constexpr bool is_file_name(std::string_view path) { return find_control_character(path) == std::string_view::npos; }

class Host {
 public:
  virtual ~Host() = default;

  virtual bool exists(const std::string& path) = 0;
  /// At most `max_read_bytes` + 1 bytes, so that a longer file shows.
  virtual std::optional<std::string> read_file(const std::string& path) = 0;
  /// Creates or overwrites the file. After a failure it may hold any part of the contents.
  [[nodiscard]] virtual bool write_file(const std::string& path, std::string_view contents) = 0;
  /// Like `write_file`, but fails where anything of that name exists already, a link included.
  [[nodiscard]] virtual bool create_file(const std::string& path, std::string_view contents) = 0;
  [[nodiscard]] virtual bool rename(const std::string& from, const std::string& to) = 0;
  virtual void remove(const std::string& path) = 0;

  virtual std::optional<std::string> environment(const std::string& name) = 0;

  virtual void print(std::string_view text) = 0;
  /// One typed line without its line end, and at most `max_read_bytes` of it; empty when the console has no more to
  /// give.
  virtual std::string read_line() = 0;
};

}  // namespace tov
