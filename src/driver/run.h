// A whole run of the program, from the command line to the exit status.
#pragma once

#include <span>
#include <string>

#include "common/host.h"

namespace tov::driver {

/// `arguments` does not hold the program's own name.
int run(std::span<const std::string> arguments, Host& host);

}  // namespace tov::driver
