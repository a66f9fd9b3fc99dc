#include "driver/passes.h"

#include <optional>

#include "common/files.h"
#include "common/text.h"
#include "input/error_report.h"
#include "layout/layout.h"
#include "midi/recorder.h"
#include "scan/scan.h"
#include "score/score.h"

namespace tov::driver {

void run_passes(const Job& job, input::LineStore& store, Reporter& reporter) {
  reporter.console();
  reporter.both(" Starting first TOV pass");
  input::write_error_line(reporter, 0);
  const scan::Survey survey = scan::scan(store, reporter, {.optimising = job.optimise});
  const layout::Layout layout = layout::plan(survey, reporter);
  reporter.both("\n Done with first pass\n");
  reporter.log(concat(" nlbuf: ", store.lines_read()));
  store.drop_stray_last_line(reporter);

  reporter.console();
  reporter.message("Starting second TOV pass");
  reporter.console();
  const std::string path = input::output_folder(survey.setup, reporter) + job.name + ".tex";
  std::optional<midi::Recorder> recorder;
  if (survey.midi) recorder.emplace(survey.setup, *survey.midi, survey.two_voice_staves, store, reporter);
  const score::Score score =
      score::write_score(job.name, store, survey, layout, recorder ? &*recorder : nullptr, reporter);
  score::warn_of_ignored_ending(score, reporter);
  replace_file(reporter, path, score.document.text());
  reporter.both();
  reporter.message("Writing " + path);
  reporter.remark("Done with second TOV pass.");
  reporter.log(" Done with second TOV pass.  Now run TeX");
  if (recorder) recorder->write_files(job.name, version);
}

}  // namespace tov::driver
