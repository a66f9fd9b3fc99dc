// The two passes over one job's input, as the plain run and the optimiser both use them.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/reporter.h"
#include "input/line_store.h"
#include "layout/layout.h"
#include "midi/recorder.h"
#include "scan/survey.h"
#include "score/score.h"

namespace tov::driver {

/// What the first pass hands to the second.
struct Plan {
  scan::Survey survey;
  std::vector<layout::BarWidth> widths;  // of the survey's bars
  layout::Layout layout;
};

class Passes {
 public:
  Passes(const std::string& job, input::LineStore& store, Reporter& reporter)
      : job_(job), store_(store), reporter_(reporter) {}

  /// The first run of the first pass, which chooses the bars of each system.
  Plan first(bool optimising);
  /// The optimiser's later runs.
  Plan first_again(std::span<const int> bars_per_system);
  score::Score second(const Plan& plan, midi::Recorder* recorder = nullptr);

  void log_line_count();
  /// Returns the file's path.
  std::string write_tex(const Plan& plan, const score::Score& score);

 private:
  scan::Survey scan_again();

  const std::string& job_;
  input::LineStore& store_;
  Reporter& reporter_;
  /// The survey of a later run that had nothing to say, as every other would be, and the widths of its bars.
  struct QuietSurvey {
    scan::Survey survey;
    std::vector<layout::BarWidth> widths;
  };
  std::optional<QuietSurvey> quiet_;
};

}  // namespace tov::driver
