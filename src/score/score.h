// The second pass: reads the input block by block and writes it bar by bar.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/reporter.h"
#include "input/line_store.h"
#include "layout/layout.h"
#include "layout/pages.h"
#include "midi/recorder.h"
#include "scan/survey.h"
#include "tex/document.h"

namespace tov::score {

struct Score {
  tex::Document document;
  std::vector<float> spacing_factors;      // of each system, in points per elemskip
  std::optional<char> ignored_ending;      // a last "R" symbol with which no piece can end
  std::vector<layout::WrittenPage> pages;  // what stands on each, as TeX will stack it
};

/// Shows its progress unless the survey is for the optimiser. The recorder is null when no MIDI is wanted.
Score write_score(const std::string& job, const input::LineStore& store, const scan::Survey& survey,
                  const layout::Layout& layout, midi::Recorder* recorder, Reporter& reporter);

/// Only for the score that is kept, so that the optimiser's trials don't repeat it.
void warn_of_ignored_ending(const Score& score, Reporter& reporter);

}  // namespace tov::score
