// Messages to the console and the run log, and the stop that follows a failure.
#pragma once

#include <string>
#include <string_view>

#include "common/host.h"
#include "common/spot.h"

namespace tov {

/// Ends the run with exit status 1. Whoever throws it has already told the user why.
struct Fatal {};

/// A fault of the input, found by a writer that does not hold the input's lines. Whoever holds them shows where it
/// lies, in the error report, and ends the run.
struct InputFault {
  Spot spot;
  std::string message;
};

/// Every function that takes a text writes it as one line, and shows its control characters as `append_visible` does.
class Reporter {
 public:
  explicit Reporter(Host& host) : host_(host) {}

  /// The usual message: after one blank on the console, and as it stands in the log.
  void message(std::string_view text);
  /// After one blank, on the console alone.
  void remark(std::string_view text);

  [[noreturn]] void fail(std::string_view text);
  [[noreturn]] void fail_on_console(std::string_view text);

  // Lines that are written exactly as given.
  void console(std::string_view text = "");
  void log(std::string_view text = "");
  void both(std::string_view text = "");

  /// Adds to the current line of both console and log, and leaves it open.
  void continue_line(std::string_view text);

  const std::string& log_text() const { return log_; }
  int console_lines() const { return console_lines_; }
  Host& host() const { return host_; }

 private:
  Host& host_;
  std::string log_;
  int console_lines_ = 0;
};

}  // namespace tov
