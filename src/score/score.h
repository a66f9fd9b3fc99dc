// The second pass: reads the input block by block and writes it bar by bar.
#pragma once

#include <string>
#include <vector>

#include "common/reporter.h"
#include "input/line_store.h"
#include "layout/layout.h"
#include "midi/recorder.h"
#include "scan/survey.h"
#include "tex/document.h"

namespace tov::score {

struct Score {
  tex::Document document;
  std::vector<float> spacing_factors;  // of each system, in points per elemskip
};

/// Shows its progress unless the survey is for the optimiser. The recorder is null when no MIDI is wanted.
Score write_score(const std::string& job, const input::LineStore& store, const scan::Survey& survey,
                  const layout::Layout& layout, midi::Recorder* recorder, Reporter& reporter);

}  // namespace tov::score
