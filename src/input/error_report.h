// Shows the user a fault in the input: its line and bar, and the line itself with the column marked.
#pragma once

#include <string_view>

#include "common/reporter.h"
#include "common/spot.h"
#include "input/line_store.h"

namespace tov::input {

/// A warning is shown like an error, but the run goes on.
enum class Severity { error, warning };

/// The message is shown up to its first "!". `text` is the line as it was read, which a macro may have supplied.
void report_error(Reporter& reporter, const StoredLine& origin, std::string_view text, int column, int bar,
                  std::string_view message, Severity severity = Severity::error);

/// For a fault that is found after its line has been read.
void report_error(Reporter& reporter, const LineStore& store, Spot spot, int bar, std::string_view message,
                  Severity severity = Severity::error);

/// Shows the report and stops the run.
[[noreturn]] void fail_at(Reporter& reporter, const LineStore& store, Spot spot, int bar, std::string_view message);

/// Leaves the number of the faulty line, or 0, where an editor can find it.
void write_error_line(Reporter& reporter, int file_line);

}  // namespace tov::input
