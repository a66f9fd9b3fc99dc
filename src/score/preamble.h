// The top of the TeX file, down to the line that starts the piece.
#pragma once

#include <string>

#include "layout/layout.h"
#include "scan/survey.h"
#include "tex/document.h"

namespace tov::score {

void write_preamble(tex::Document& document, const std::string& job, const scan::Survey& survey,
                    const layout::Layout& layout);

/// Where bar numbers stand above the top staff, in whole internotes.
int bar_number_height(const scan::Survey& survey);

/// "\def\raisebarno{4.5\internote}"
std::string bar_number_setting(int height);

}  // namespace tov::score
