// A chart as an SVG 1.1 picture: no script, no outside reference, plain
// <text> in a generic font family, readable without colour (grey bars, the
// fair expectation as a dashed line over a grey band between dotted edges,
// a legend in words).
// Every bar is a <rect> with its figures as data- attributes and its x, y,
// width and height in user units, the height in proportion to the figure.
#pragma once

#include <string>

#include "analysis/chart_model.h"

namespace krv {

struct SvgOptions {
  // A file of its own (XML declaration, fixed size) or a picture inside an
  // HTML page (no declaration, as wide as the page).
  bool standalone = true;
  // Starts the ids of the picture, so several can share one page.
  std::string idPrefix = "chart";
};

std::string ChartSvg(const Chart& chart, const SvgOptions& options = {});

// Text with &, <, > and the quotes written as entities, for XML and HTML.
std::string XmlEscaped(std::string_view text);

}  // namespace krv
