#include "driver/run.h"

#include <exception>
#include <new>
#include <optional>
#include <utility>

#include "common/files.h"
#include "common/reporter.h"
#include "common/text.h"
#include "driver/command_line.h"
#include "driver/optimiser.h"
#include "driver/passes.h"
#include "input/line_store.h"

namespace tov::driver {
namespace {

constexpr std::string_view version = "4.12 ";
constexpr std::string_view release_date = "09 Mar 08";

/// Whether the step ran without a fatal stop. Whatever else stops it is told here.
bool succeeds(Reporter& reporter, const auto& step) {
  try {
    step();
    return true;
  } catch (const Fatal&) {
    return false;
  } catch (const std::bad_alloc&) {
    reporter.message("Out of memory, stopping");
  } catch (const std::exception& error) {
    reporter.message(concat("Program error: ", error.what(), ", stopping"));
  }
  return false;
}

void write_outputs(const Job& job, Plan& plan, const input::LineStore& store, Passes& passes, Reporter& reporter) {
  reporter.console();
  reporter.message("Starting second TOV pass");
  reporter.console();
  const scan::Survey& survey = plan.survey();
  std::optional<midi::Recorder> recorder;
  if (survey.midi) {
    recorder.emplace(survey.setup, *survey.midi, survey.two_voice_staves, survey.postscript_slurs, store, reporter);
  }
  const score::Score score = passes.second_with_pages_that_fit(plan, recorder ? &*recorder : nullptr);
  const std::string path = passes.write_tex(plan, score);
  reporter.both();
  reporter.message("Writing " + path);
  reporter.remark("Done with second TOV pass.");
  reporter.log(" Done with second TOV pass.  Now run TeX");
  if (recorder) recorder->write_files(job.name, version);
}

void process(const Job& job, Reporter& reporter) {
  reporter.message(concat("This is TOV, Version ", version, ", ", release_date));
  reporter.message("Opening " + job.input_path);
  input::LineStore store(read_file(reporter, job.input_path), reporter);
  Passes passes(job.name, store, reporter);

  if (job.optimise) {
    announce_iteration(reporter);
  } else {
    reporter.console();
    reporter.both(" Starting first TOV pass");
  }
  Plan plan = passes.first(job.optimise);
  if (plan.survey().optimise) return optimise(std::move(plan), passes, reporter);

  reporter.both("\n Done with first pass\n");
  passes.log_line_count();
  store.drop_stray_last_line(reporter);
  write_outputs(job, plan, store, passes, reporter);
}

}  // namespace

int run(std::span<const std::string> arguments, Host& host) {
  Reporter reporter(host);
  Job job;
  if (!succeeds(reporter, [&] { job = find_job(arguments, reporter); })) return 1;
  const bool processed = succeeds(reporter, [&] { process(job, reporter); });
  const bool logged = succeeds(reporter, [&] { write_file(reporter, job.name + ".tvl", reporter.log_text()); });
  return processed && logged ? 0 : 1;
}

}  // namespace tov::driver
