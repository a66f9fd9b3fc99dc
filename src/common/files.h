// Reading and writing whole files. A failure names the file and ends the run.
#pragma once

#include <string>
#include <string_view>

#include "common/reporter.h"

namespace tov {

/// Refuses a file of more than `max_read_bytes`.
std::string read_file(Reporter& reporter, const std::string& path);

void write_file(Reporter& reporter, const std::string& path, std::string_view contents);

/// Writes under a temporary name and renames, so that a failure leaves an earlier file as it was.
void replace_file(Reporter& reporter, const std::string& path, std::string_view contents);

}  // namespace tov
