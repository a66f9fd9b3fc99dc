#include "driver/passes.h"

#include <memory>
#include <utility>

#include "common/files.h"
#include "common/text.h"
#include "driver/command_line.h"
#include "input/error_report.h"
#include "scan/scan.h"

namespace tov::driver {
namespace {

std::shared_ptr<const Findings> findings_of(scan::Survey survey) {
  std::vector<layout::BarWidth> widths = layout::measure_bars(survey);
  return std::make_shared<const Findings>(Findings{std::move(survey), std::move(widths)});
}

}  // namespace

Plan Passes::first(bool optimising) {
  input::write_error_line(reporter_, 0);
  return lay_out(findings_of(scan::scan(store_, reporter_, {.optimising = optimising})));
}

Plan Passes::first_again(std::span<const int> bars_per_system) {
  return lay_out(quiet_ ? quiet_ : find_again(), bars_per_system);
}

Plan Passes::lay_out(std::shared_ptr<const Findings> findings, std::span<const int> bars_per_system) {
  layout::Layout layout = layout::plan(findings->survey, findings->widths, store_, reporter_, bars_per_system);
  return {std::move(findings), std::move(layout)};
}

/// The store no longer changes, so a scan of it that tells the user nothing finds the same every time.
std::shared_ptr<const Findings> Passes::find_again() {
  const int console_lines = reporter_.console_lines();
  const std::size_t log_size = reporter_.log_text().size();
  std::shared_ptr<const Findings> findings =
      findings_of(scan::scan(store_, reporter_, {.optimising = true, .repeated = true}));
  if (reporter_.console_lines() == console_lines && reporter_.log_text().size() == log_size) quiet_ = findings;
  return findings;
}

score::Score Passes::second(const Plan& plan, midi::Recorder* recorder) {
  input::announce_output_folder(plan.survey().setup, reporter_);
  return score::write_score(job_, store_, plan.survey(), plan.layout, recorder, reporter_);
}

void Passes::log_line_count() { reporter_.log(concat(" nlbuf: ", store_.lines_read())); }

std::string Passes::write_tex(const Plan& plan, const score::Score& score) {
  score::warn_of_ignored_ending(score, reporter_);
  std::string path = tex_path(job_, plan.survey().setup.output_folder());
  outputs_.add(path, score.document.text());
  return path;
}

}  // namespace tov::driver
