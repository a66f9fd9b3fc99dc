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

void write_outputs(const Job& job, Plan& plan, const input::LineStore& store, Passes& passes, OutputFiles& outputs,
                   Reporter& reporter) {
  reporter.console();
  reporter.message("Starting second TOV pass");
  reporter.console();
  const scan::Survey& survey = plan.survey();
  std::optional<midi::Recorder> recorder;
  if (survey.midi) {
    recorder.emplace(survey.setup, *survey.midi, survey.two_voice_staves, store, reporter);
  }
  const score::Score score = passes.second_with_pages_that_fit(plan, recorder ? &*recorder : nullptr);
  const std::string path = passes.write_tex(plan, score);
  reporter.both();
  reporter.message("Writing " + path);
  reporter.remark("Done with second TOV pass.");
  reporter.log(" Done with second TOV pass.  Now run TeX");
  if (recorder) recorder->write_files(job.name, version, outputs);
}

void process(const Job& job, OutputFiles& outputs, Reporter& reporter) {
  reporter.message(concat("This is TOV, Version ", version, ", ", release_date));
  reporter.message("Opening " + job.input_path);
  input::LineStore store(read_file(reporter, job.input_path), reporter);
  Passes passes(job.name, store, outputs, reporter);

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
  write_outputs(job, plan, store, passes, outputs, reporter);
}

}  // namespace

int run(std::span<const std::string> arguments, Host& host) {
  Reporter reporter(host);
  Job job;
  if (!succeeds(reporter, [&] { job = find_job(arguments, reporter); })) return 1;
  OutputFiles outputs(reporter);
  const bool processed = succeeds(reporter, [&] { process(job, outputs, reporter); });
  if (!processed) outputs.discard();
  // The log is kept while the run goes and written when it ends, however it ends, so that it is always the whole
  // log of one run. It goes first: a log that can't be written keeps the other files from their places too.
  const std::string log_path = job.name + ".tvl";
  const auto write_log = [&] {
    return succeeds(reporter, [&] { replace_file(reporter, log_path, reporter.log_text()); });
  };
  if (!write_log() || !processed) return 1;
  if (succeeds(reporter, [&] { outputs.commit(); })) return 0;
  write_log();  // which now says why the run failed
  return 1;
}

}  // namespace tov::driver
