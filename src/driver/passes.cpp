#include "driver/passes.h"

#include <utility>

#include "common/files.h"
#include "common/text.h"
#include "driver/command_line.h"
#include "input/error_report.h"
#include "scan/scan.h"

namespace tov::driver {

Plan Passes::first(bool optimising) {
  input::write_error_line(reporter_, 0);
  scan::Survey survey = scan::scan(store_, reporter_, {.optimising = optimising});
  std::vector<layout::BarWidth> widths = layout::measure_bars(survey);
  layout::Layout layout = layout::plan(survey, widths, store_, reporter_);
  return {std::move(survey), std::move(widths), std::move(layout)};
}

Plan Passes::first_again(std::span<const int> bars_per_system) {
  if (quiet_) {
    return {quiet_->survey, quiet_->widths,
            layout::plan(quiet_->survey, quiet_->widths, store_, reporter_, bars_per_system)};
  }
  scan::Survey survey = scan_again();
  std::vector<layout::BarWidth> widths = layout::measure_bars(survey);
  layout::Layout layout = layout::plan(survey, widths, store_, reporter_, bars_per_system);
  return {std::move(survey), std::move(widths), std::move(layout)};
}

/// The store no longer changes, so a scan of it that tells the user nothing finds the same every time.
scan::Survey Passes::scan_again() {
  const int console_lines = reporter_.console_lines();
  const std::size_t log_size = reporter_.log_text().size();
  scan::Survey survey = scan::scan(store_, reporter_, {.optimising = true, .repeated = true});
  if (reporter_.console_lines() == console_lines && reporter_.log_text().size() == log_size)
    quiet_ = {survey, layout::measure_bars(survey)};
  return survey;
}

score::Score Passes::second(const Plan& plan, midi::Recorder* recorder) {
  input::announce_output_folder(plan.survey.setup, reporter_);
  return score::write_score(job_, store_, plan.survey, plan.widths, plan.layout, recorder, reporter_);
}

void Passes::log_line_count() { reporter_.log(concat(" nlbuf: ", store_.lines_read())); }

std::string Passes::write_tex(const Plan& plan, const score::Score& score) {
  score::warn_of_ignored_ending(score, reporter_);
  std::string path = tex_path(job_, plan.survey.setup.output_folder());
  replace_file(reporter_, path, score.document.text());
  return path;
}

}  // namespace tov::driver
