/*
 * Runs the two passes over one job: the first scans the store, measures the bars and plans a
 * layout, and the second writes a score from that plan. A Plan holds shared, read-only findings
 * beside a layout of its own, so plans can differ in layout while resting on one scan. Once a
 * repeated scan has added nothing to console or log, its findings serve the later calls of
 * first_again().
 */
#include "driver/passes.h"

#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "common/files.h"
#include "common/text.h"
#include "driver/command_line.h"
#include "input/error_report.h"
#include "layout/pages.h"
#include "scan/scan.h"

namespace tov::driver {
namespace {

/// The host of a run that has been made already, and has nothing more to tell.
class SilentHost final : public Host {
 public:
  explicit SilentHost(Host& host) : host_(host) {}

  FileKind kind_of(const std::string& path) override { return host_.kind_of(path); }
  std::optional<std::string> read_file(const std::string& path) override { return host_.read_file(path); }
  std::optional<std::string> write_temporary(const std::string& path, std::string_view contents) override {
    return host_.write_temporary(path, contents);
  }
  bool rename(const std::string& from, const std::string& to) override { return host_.rename(from, to); }
  void remove(const std::string& path) override { host_.remove(path); }
  std::optional<std::string> environment(const std::string& name) override { return host_.environment(name); }
  // Text is dropped here, while file and environment calls still reach the real host.
  void print(std::string_view /*text*/) override {}
  std::string read_line() override { return host_.read_line(); }

 private:
  Host& host_;
};

// The widths must be measured before the survey is moved into the Findings, or there would be no
// bars left to measure.
std::shared_ptr<const Findings> findings_of(scan::Survey survey) {
  std::vector<layout::BarWidth> widths = layout::measure_bars(survey);
  return std::make_shared<const Findings>(Findings{std::move(survey), std::move(widths)});
}

}  // namespace

// These findings are not kept in quiet_, which only a scan marked as repeated can fill.
Plan Passes::first(bool optimising) {
  input::write_error_line(reporter_, 0);
  return lay_out(findings_of(scan::scan(store_, reporter_, {.optimising = optimising})));
}

Plan Passes::first_again(std::span<const int> bars_per_system) {
  return lay_out(quiet_ ? quiet_ : find_again(), bars_per_system);
}

// The findings are moved into the Plan only after layout::plan has read them.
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
  // Both counts must be unchanged, since a message may go to the log alone. Otherwise quiet_ stays
  // empty and the next call scans again, repeating its messages.
  if (reporter_.console_lines() == console_lines && reporter_.log_text().size() == log_size) quiet_ = findings;
  return findings;
}

score::Score Passes::second(const Plan& plan, midi::Recorder* recorder) {
  input::announce_output_folder(plan.survey().setup, reporter_);
  return score::write_score(job_, store_, plan.survey(), plan.layout, recorder, reporter_);
}

void Passes::log_line_count() { reporter_.log(concat(" nlbuf: ", store_.lines_read())); }

score::Score Passes::second_with_pages_that_fit(Plan& plan, midi::Recorder* recorder) {
  score::Score score = second(plan, recorder);
  std::optional<std::vector<layout::Page>> pages =
      layout::refit_pages(plan.survey(), plan.layout.pages, score.pages, reporter_);
  if (!pages) return score;
  // The caller's plan is changed in place, so it matches the score that is returned.
  plan.layout.pages = std::move(*pages);
  SilentHost silent(reporter_.host());
  Reporter quiet(silent);
  // The recorder has already been through the first run, so this one gets none; a second helping
  // would record the music twice. The quiet reporter's log is dropped with it on return.
  return score::write_score(job_, store_, plan.survey(), plan.layout, nullptr, quiet);
}

std::string Passes::write_tex(const Plan& plan, const score::Score& score) {
  score::warn_of_ignored_ending(score, reporter_);
  std::string path = tex_path(job_, plan.survey().setup.output_folder());
  // The text is only handed over here: run() commits the outputs at the end, or discards them if
  // processing fails.
  outputs_.add(path, score.document.text());
  return path;
}

}  // namespace tov::driver
