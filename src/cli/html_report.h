// One self-contained HTML page of a database: what it is, the statistics of
// krv stats with their test and sentence, every chart inline as SVG, and
// the pattern tables. No script and no outside reference; the style is
// inline and fits a phone, a screen and a printed A4 or Letter page.
#pragma once

#include <string>

#include "cli/drawing_window.h"

namespace krv {

std::string HtmlReport(const DrawingWindow& window);

}  // namespace krv
