// Deals systems out to pages, and shares each page's free height between glue and staff distance.
#pragma once

#include <span>
#include <vector>

#include "layout/layout.h"
#include "scan/survey.h"

namespace tov::layout {

std::vector<Page> plan_pages(const scan::Survey& survey, std::span<const scan::ForcedBreak> breaks);

}  // namespace tov::layout
