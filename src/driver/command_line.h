// Which piece to work on, from the command line or the console.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "common/reporter.h"

namespace tov::driver {

struct Job {
  std::string name;  // without an extension
  std::string input_path;
  bool optimise = false;
};

Job find_job(std::span<const std::string> arguments, Reporter& reporter);

/// The output folder followed by the job's name. A job that is named with its whole path is done as in its own folder,
/// so that a relative output folder is taken from there.
std::string tex_path(std::string_view job, std::string_view output_folder);

}  // namespace tov::driver
