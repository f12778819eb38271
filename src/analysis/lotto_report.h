// The printed lotto analysis as text: the report header, the title naming
// the pick size and the database, the section of the chosen display, the
// bonus balls of the 5 + bonus ball game and the closing lines with the
// form feed. The same bytes go to the printer and to any other output.
#pragma once

#include <string>
#include <string_view>

#include "analysis/lotto_analysis.h"

namespace krv {

// A choice that does not fit ends the report after its title: no section,
// no closing lines and no form feed.
std::string LottoReportText(std::string_view databaseName, const LottoAnalysis& analysis);

}  // namespace krv
