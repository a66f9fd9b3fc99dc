// Which piece to work on, from the command line or the console.
#pragma once

#include <span>
#include <string>

#include "common/reporter.h"

namespace tov::driver {

struct Job {
  std::string name;  // without an extension
  std::string input_path;
  bool optimise = false;
};

Job find_job(std::span<const std::string> arguments, Reporter& reporter);

}  // namespace tov::driver
