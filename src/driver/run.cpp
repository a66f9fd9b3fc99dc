#include "driver/run.h"

#include "common/files.h"
#include "common/reporter.h"
#include "common/text.h"
#include "driver/command_line.h"
#include "driver/passes.h"
#include "input/line_store.h"

namespace tov::driver {
namespace {

/// Whether the step ran without a fatal stop.
bool succeeds(const auto& step) {
  try {
    step();
    return true;
  } catch (const Fatal&) {
    return false;
  }
}

void process(const Job& job, Reporter& reporter) {
  reporter.message(concat("This is TOV, Version ", version, ", ", release_date));
  reporter.message("Opening " + job.input_path);
  input::LineStore store(read_file(reporter, job.input_path), reporter);
  run_passes(job, store, reporter);
}

}  // namespace

int run(std::span<const std::string> arguments, Host& host) {
  Reporter reporter(host);
  Job job;
  if (!succeeds([&] { job = find_job(arguments, reporter); })) return 1;
  const bool processed = succeeds([&] { process(job, reporter); });
  const bool logged = succeeds([&] { write_file(reporter, job.name + ".tvl", reporter.log_text()); });
  return processed && logged ? 0 : 1;
}

}  // namespace tov::driver
