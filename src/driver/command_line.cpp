/*
 * Turns the arguments, or a line typed at the console, into a job name and its input file. A name
 * is checked first, then loses its extension, and then the host is asked which spelling of the
 * extension exists. `tex_path` later joins the job's name to the output folder.
 */
#include "driver/command_line.h"

#include <algorithm>

#include "common/text.h"

namespace tov::driver {
namespace {

constexpr std::size_t max_name_length = 44;

std::string ask_for_name(Reporter& reporter) {
  reporter.remark("You could have entered a jobname on the command line,");
  reporter.remark("      but you may enter one now:");
  return reporter.host().read_line();
}

/// What follows the last slash.
std::string_view without_folder(std::string_view path) { return path.substr(path.rfind('/') + 1); }

std::string checked_name(std::string_view typed, Reporter& reporter) {
  const std::string_view name = without_trailing_blanks(typed);
  // The folder does not count towards the limit, only what follows the last slash.
  if (without_folder(name).size() > max_name_length) reporter.fail_on_console("Jobname is too long. Try again.");
  if (name.empty()) reporter.fail_on_console("No was jobname entered. Try again.");
  if (!is_file_name(name)) reporter.fail_on_console("Jobname holds a control character. Try again.");
  return std::string(name);
}

/// The name is cut before ".tov", which a folder's name may hold too.
std::string without_extension(const std::string& name) {
  // Where the file's own name starts, so that the search passes over the folders.
  const std::size_t file = name.size() - without_folder(name).size();
  const std::size_t lower = name.find(".tov", file);
  const std::size_t upper = name.find(".TOV", file);
  const bool has_both = lower != std::string::npos && upper != std::string::npos;
  // With both spellings the later one is cut: "a.tov.TOV" becomes "a.tov". With one, the smaller
  // position is the one found, as `npos` is the greatest value; with neither, `npos` keeps the
  // whole name.
  return name.substr(0, has_both ? std::max(lower, upper) : std::min(lower, upper));
}

std::string find_input(const std::string& name, Reporter& reporter) {
  for (const char* extension : {".tov", ".TOV"}) {
    // A folder or a device counts as found too; `read_file` then refuses it with a message of its
    // own.
    if (reporter.host().kind_of(name + extension) != FileKind::none) return name + extension;
  }
  reporter.fail_on_console("Cannot find file " + name + ".tov");
}

}  // namespace

Job find_job(std::span<const std::string> arguments, Reporter& reporter) {
  std::string name = checked_name(arguments.empty() ? ask_for_name(reporter) : arguments[0], reporter);
  // Only exactly two arguments are taken as an option and a name. A lone "-o" is a job name like
  // any other.
  const bool optimise = arguments.size() == 2;
  if (optimise) {
    if (name != "-o") reporter.fail_on_console("Illegal option on command line");
    name = checked_name(arguments[1], reporter);
  }
  name = without_extension(name);
  return {name, find_input(name, reporter), optimise};
}

std::string tex_path(std::string_view job, std::string_view output_folder) {
  // The job's own folders stay: "out/" and "a/song" give "out/a/song.tex". No slash is put in, so
  // the output folder must bring its own.
  if (!job.starts_with('/')) return concat(output_folder, job, ".tex");
  const std::string_view name = without_folder(job);
  // "/music/song" with "out/" gives "/music/out/song.tex", and with "/out/" it gives
  // "/out/song.tex".
  const std::string_view job_folder = output_folder.starts_with('/') ? "" : job.substr(0, job.size() - name.size());
  return concat(job_folder, output_folder, name, ".tex");
}

}  // namespace tov::driver
