// "L": a forced line break, which may also break the page, start a movement and change the instruments.
#pragma once

#include "scan/bar_counter.h"
#include "scan/checks.h"
#include "scan/survey.h"
#include "scan/voice_order.h"

namespace tov::scan {

/// With the cursor on the "L".
void scan_forced_break(Cursor& cursor, VoiceOrder& voices, const BarCounter& bars, Survey& survey);

}  // namespace tov::scan
