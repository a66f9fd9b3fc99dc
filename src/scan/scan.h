// The first pass: reads the whole input, checks every symbol, and surveys the piece.
#pragma once

#include "common/reporter.h"
#include "input/line_store.h"
#include "scan/survey.h"

namespace tov::scan {

struct ScanMode {
  bool optimising = false;  // which also silences the progress display
  bool repeated = false;    // the store has been scanned before
};

/// Splices include files into the store, and supplies a missing final "/".
Survey scan(input::LineStore& store, Reporter& reporter, ScanMode mode);

}  // namespace tov::scan
