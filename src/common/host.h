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

/// A folder, a named pipe or a device is `other`: reading one could block or never end.
enum class FileKind { none, regular, other };

class Host {
 public:
  virtual ~Host() = default;

  /// Follows a link to what it names.
  virtual FileKind kind_of(const std::string& path) = 0;
  /// A regular file alone, and at most `max_read_bytes` + 1 bytes of it, so that a longer file shows. Anything else,
  /// which may have taken the file's place since `kind_of` was asked, gives nothing at once.
  virtual std::optional<std::string> read_file(const std::string& path) = 0;
  /// Writes a new file beside `path`, named "<path>.<unique>.part" after it, that no file had before: never one
  /// that a link leads to, nor another run's. Returns its name, or nothing when it could not be written whole (and
  /// then leaves nothing of it).
  [[nodiscard]] virtual std::optional<std::string> write_temporary(const std::string& path,
                                                                   std::string_view contents) = 0;
  /// Puts the file in the place of whatever `to` names, at once.
  [[nodiscard]] virtual bool rename(const std::string& from, const std::string& to) = 0;
  virtual void remove(const std::string& path) = 0;

  virtual std::optional<std::string> environment(const std::string& name) = 0;

  virtual void print(std::string_view text) = 0;
  /// One typed line without its line end, and at most `max_read_bytes` of it; empty when the console has no more to
  /// give.
  virtual std::string read_line() = 0;
};

}  // namespace tov
