// The two passes over one job's input, as the plain run and the optimiser both use them.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "common/files.h"
#include "common/reporter.h"
#include "input/line_store.h"
#include "layout/layout.h"
#include "midi/recorder.h"
#include "scan/survey.h"
#include "score/score.h"

namespace tov::driver {

/// What the first pass finds in the input, whatever bars each system is given.
struct Findings {
  scan::Survey survey;
  std::vector<layout::BarWidth> widths;  // of the survey's bars
};

/// What the first pass hands to the second.
struct Plan {
  std::shared_ptr<const Findings> findings;  // shared by the optimiser's trials
  layout::Layout layout;

  const scan::Survey& survey() const { return findings->survey; }
};

class Passes {
 public:
  /// The TeX file goes to `outputs`.
  Passes(const std::string& job, input::LineStore& store, OutputFiles& outputs, Reporter& reporter)
      : job_(job), store_(store), outputs_(outputs), reporter_(reporter) {}

  /// The first run of the first pass, which chooses the bars of each system.
  Plan first(bool optimising);
  /// The optimiser's later runs.
  Plan first_again(std::span<const int> bars_per_system);
  score::Score second(const Plan& plan, midi::Recorder* recorder = nullptr);
  /// The second pass that is kept. Where a page holds more than TeX can fit, it is shared out anew and the pass is
  /// run again, without a word: what it would say has been said.
  score::Score second_with_pages_that_fit(Plan& plan, midi::Recorder* recorder = nullptr);

  void log_line_count();
  /// Returns the file's path.
  std::string write_tex(const Plan& plan, const score::Score& score);

 private:
  /// Chooses the bars of each system, unless they are given.
  Plan lay_out(std::shared_ptr<const Findings> findings, std::span<const int> bars_per_system = {});
  std::shared_ptr<const Findings> find_again();

  const std::string& job_;
  input::LineStore& store_;
  OutputFiles& outputs_;
  Reporter& reporter_;
  /// What a later run that had nothing to say found, as every other would.
  std::shared_ptr<const Findings> quiet_;
};

}  // namespace tov::driver
