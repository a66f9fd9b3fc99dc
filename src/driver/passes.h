// The two passes in their order, with what the user is told between them.
#pragma once

#include <string_view>

#include "common/reporter.h"
#include "driver/command_line.h"
#include "input/line_store.h"

namespace tov::driver {

inline constexpr std::string_view version = "4.12 ";
inline constexpr std::string_view release_date = "09 Mar 08";

void run_passes(const Job& job, input::LineStore& store, Reporter& reporter);

}  // namespace tov::driver
