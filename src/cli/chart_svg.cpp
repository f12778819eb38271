#include "cli/chart_svg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "analysis/number_text.h"

namespace krv {
namespace {

constexpr double kWidth = 960;
constexpr double kHeight = 500;
constexpr double kLeft = 64;
constexpr double kRight = 16;
constexpr double kPlotTop = 96;
constexpr double kPlotBottom = kHeight - 70;
constexpr char kFont[] = "font-family=\"sans-serif\"";
// The greys of the bar series: the first dark, the second light with an outline.
constexpr const char* kSeriesFill[] = {"#333333", "#aaaaaa"};
constexpr char kBandFill[] = "#e4e4e4";

// A plain number for an attribute: at most two decimals, no trailing zeros.
std::string Num(double value) {
  char text[48];
  std::snprintf(text, sizeof text, "%.2f", value);
  std::string s = text;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  if (s == "-0") s = "0";
  return s;
}

// The smallest of 1, 2, 2.5 and 5 times a power of ten at least raw.
double NiceStep(double raw) {
  if (raw <= 0) return 1;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double f : {1.0, 2.0, 2.5, 5.0, 10.0}) {
    if (f * power >= raw * (1 - 1e-9)) return f * power;
  }
  return 10 * power;
}

struct Writer {
  std::string out;
  Writer& operator<<(std::string_view text) {
    out += text;
    return *this;
  }
};

void Text(Writer& w, double x, double y, std::string_view text, std::string_view extra = {}) {
  w << "<text x=\"" << Num(x) << "\" y=\"" << Num(y) << "\"";
  if (!extra.empty()) w << " " << extra;
  w << ">" << XmlEscaped(text) << "</text>\n";
}

void Open(Writer& w, const SvgOptions& options, double width, double height,
          const std::string& title) {
  if (options.standalone) w << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  w << "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\"";
  if (options.standalone) w << " width=\"" << Num(width) << "\" height=\"" << Num(height) << "\"";
  w << " viewBox=\"0 0 " << Num(width) << " " << Num(height) << "\" " << kFont
    << " font-size=\"12\" role=\"img\" aria-labelledby=\"" << options.idPrefix << "-title\">\n";
  w << "<title id=\"" << options.idPrefix << "-title\">" << XmlEscaped(title) << "</title>\n";
  w << "<rect class=\"background\" x=\"0\" y=\"0\" width=\"" << Num(width) << "\" height=\""
    << Num(height) << "\" fill=\"#ffffff\"/>\n";
}

void Headings(Writer& w, const Chart& chart) {
  Text(w, kLeft, 24, chart.title, "font-size=\"17\" font-weight=\"bold\"");
  Text(w, kLeft, 44, chart.scope, "font-size=\"12\"");
}

// The legend: a swatch and a name per series, then the expectation's swatches.
void Legend(Writer& w, const Chart& chart, double y) {
  double x = kLeft;
  for (size_t s = 0; s < chart.series.size(); ++s) {
    w << "<rect x=\"" << Num(x) << "\" y=\"" << Num(y - 10)
      << "\" width=\"12\" height=\"12\" fill=\"" << kSeriesFill[std::min<size_t>(s, 1)]
      << "\" stroke=\"#333333\"/>\n";
    Text(w, x + 16, y, chart.series[s]);
    x += 16 + 7.0 * static_cast<double>(chart.series[s].size()) + 18;
  }
  // The band's swatch: light grey between dotted edges, the dashed line across.
  w << "<rect x=\"" << Num(x) << "\" y=\"" << Num(y - 11) << "\" width=\"24\" height=\"14\" fill=\""
    << kBandFill << "\"/>\n";
  for (double edge : {y - 11, y + 3}) {
    w << "<line x1=\"" << Num(x) << "\" y1=\"" << Num(edge) << "\" x2=\"" << Num(x + 24)
      << "\" y2=\"" << Num(edge)
      << "\" stroke=\"#000000\" stroke-width=\"1\" stroke-dasharray=\"2 2\"/>\n";
  }
  w << "<line x1=\"" << Num(x) << "\" y1=\"" << Num(y - 4) << "\" x2=\"" << Num(x + 24)
    << "\" y2=\"" << Num(y - 4)
    << "\" stroke=\"#000000\" stroke-width=\"2\" stroke-dasharray=\"6 3\"/>\n";
  Text(w, x + 30, y, "fair expectation: the dashed line, the band between the dotted lines");
  Text(w, kLeft, y + 16, chart.expectedText, "font-size=\"11\"");
}

// Where the slots lie across the plot: a slot per unit, a gap of one unit
// between groups.
struct SlotPlace {
  double x = 0;  // left edge
  double width = 0;
};

std::vector<SlotPlace> SlotPlaces(const Chart& chart) {
  double units = 0;
  std::vector<double> starts;
  for (size_t i = 0; i < chart.slots.size(); ++i) {
    if (i > 0 && chart.slots[i].group != chart.slots[i - 1].group) units += 1;
    starts.push_back(units);
    units += 1;
  }
  const double unit = (kWidth - kLeft - kRight) / std::max(units, 1.0);
  std::vector<SlotPlace> places;
  places.reserve(starts.size());
  for (double start : starts) places.push_back({kLeft + start * unit, unit});
  return places;
}

double ValueTop(const Chart& chart) {
  double top = 0;
  for (const ChartSlot& slot : chart.slots) {
    for (const ChartBar& bar : slot.bars) top = std::max(top, bar.value);
    if (slot.expected) top = std::max(top, slot.expected->high);
    if (slot.highest) top = std::max(top, static_cast<double>(*slot.highest));
  }
  return top;
}

std::string BarAttributes(const Chart& chart, const ChartSlot& slot, const ChartBar& bar) {
  std::string a;
  if (chart.kind == ChartKind::kPositions) {
    a += " data-position=\"" + std::to_string(slot.number) + "\" data-mean=\"" +
         FixedText(bar.value, 4) + "\"";
    if (slot.lowest) a += " data-low=\"" + std::to_string(*slot.lowest) + "\"";
    if (slot.highest) a += " data-high=\"" + std::to_string(*slot.highest) + "\"";
    return a;
  }
  a += " data-number=\"" + std::to_string(slot.number) + "\"";
  if (slot.lastNumber != slot.number) a += " data-last=\"" + std::to_string(slot.lastNumber) + "\"";
  if (slot.group > 0) a += " data-position=\"" + std::to_string(slot.group) + "\"";
  if (chart.series.size() > 1) {
    std::string series = chart.series[static_cast<size_t>(bar.series)];
    std::replace(series.begin(), series.end(), ' ', '-');
    a += " data-series=\"" + series + "\"";
  }
  a += " data-count=\"" + std::to_string(std::lround(bar.value)) + "\"";
  return a;
}

std::string BarTitle(const Chart& chart, const ChartSlot& slot, const ChartBar& bar) {
  std::string title = chart.slotAxis + " " + slot.label;
  if (slot.lastNumber != slot.number) title += "-" + std::to_string(slot.lastNumber);
  if (slot.group > 0) title += " at position " + std::to_string(slot.group);
  title += ": " + chart.series[static_cast<size_t>(bar.series)] + " " +
           (chart.integerValues ? std::to_string(std::lround(bar.value)) : FixedText(bar.value, 2));
  if (slot.expected) title += ", fair " + FixedText(slot.expected->mean, 1);
  return title;
}

std::string BarChartSvg(const Chart& chart, const SvgOptions& options) {
  Writer w;
  Open(w, options, kWidth, kHeight, chart.title + " (" + chart.scope + ")");
  Headings(w, chart);
  Legend(w, chart, 66);

  const double plotHeight = kPlotBottom - kPlotTop;
  const double top = ValueTop(chart);
  const double step = NiceStep(top / 5);
  const double axisTop = std::max(step, step * std::ceil(top / step - 1e-9));
  auto yOf = [&](double value) { return kPlotBottom - value * plotHeight / axisTop; };

  // The value axis with its ticks and grid lines.
  w << "<g class=\"value-axis\" font-size=\"11\">\n";
  // A count of ticks, not a sum of steps: adding the step each time would
  // gather rounding errors and could lose the top tick.
  const auto ticks = static_cast<int>(std::lround(axisTop / step));
  for (int tick = 0; tick <= ticks; ++tick) {
    const double v = tick * step;
    w << "<line x1=\"" << Num(kLeft - 4) << "\" y1=\"" << Num(yOf(v)) << "\" x2=\""
      << Num(kWidth - kRight) << "\" y2=\"" << Num(yOf(v))
      << "\" stroke=\"#dddddd\" stroke-width=\"1\"/>\n";
    Text(w, kLeft - 6, yOf(v) + 4, chart.integerValues || step >= 1 ? Num(v) : FixedText(v, 1),
         "text-anchor=\"end\"");
  }
  w << "</g>\n";
  Text(w, 16, (kPlotTop + kPlotBottom) / 2, chart.valueAxis,
       "text-anchor=\"middle\" transform=\"rotate(-90 16 " + Num((kPlotTop + kPlotBottom) / 2) +
           ")\"");

  // The plot's frame, drawn by nothing: where the bars stand.
  w << "<rect class=\"plot-area\" x=\"" << Num(kLeft) << "\" y=\"" << Num(kPlotTop) << "\" width=\""
    << Num(kWidth - kRight - kLeft) << "\" height=\"" << Num(plotHeight) << "\" fill=\"none\"/>\n";
  const std::vector<SlotPlace> places = SlotPlaces(chart);
  // The band behind the bars.
  w << "<g class=\"expected band\" fill=\"" << kBandFill << "\">\n";
  for (size_t i = 0; i < chart.slots.size(); ++i) {
    if (!chart.slots[i].expected) continue;
    const ChartExpectation& e = *chart.slots[i].expected;
    w << "<rect x=\"" << Num(places[i].x) << "\" y=\"" << Num(yOf(e.high)) << "\" width=\""
      << Num(places[i].width) << "\" height=\"" << Num(yOf(e.low) - yOf(e.high)) << "\"/>\n";
  }
  w << "</g>\n";

  // The bars, side by side within their slot.
  w << "<g class=\"bars\">\n";
  for (size_t i = 0; i < chart.slots.size(); ++i) {
    const ChartSlot& slot = chart.slots[i];
    const double inner = places[i].width * 0.8;
    const double barWidth = inner / static_cast<double>(std::max<size_t>(chart.series.size(), 1));
    for (const ChartBar& bar : slot.bars) {
      const double x = places[i].x + places[i].width * 0.1 + bar.series * barWidth;
      const double height = bar.value * plotHeight / axisTop;
      w << "<rect class=\"bar\"" << BarAttributes(chart, slot, bar) << " x=\"" << Num(x)
        << "\" y=\"" << Num(kPlotBottom - height) << "\" width=\"" << Num(barWidth)
        << "\" height=\"" << Num(height) << "\" fill=\"" << kSeriesFill[std::min(bar.series, 1)]
        << "\" stroke=\"#333333\" stroke-width=\"0.5\"><title>"
        << XmlEscaped(BarTitle(chart, slot, bar)) << "</title></rect>\n";
    }
    if (slot.lowest && slot.highest) {
      const double cx = places[i].x + places[i].width / 2;
      const double cap = places[i].width * 0.15;
      const std::string path = "M" + Num(cx) + "," + Num(yOf(*slot.lowest)) + " V" +
                               Num(yOf(*slot.highest)) + " M" + Num(cx - cap) + "," +
                               Num(yOf(*slot.lowest)) + " H" + Num(cx + cap) + " M" +
                               Num(cx - cap) + "," + Num(yOf(*slot.highest)) + " H" + Num(cx + cap);
      // Black on a white edge, so the whisker shows over its dark bar too.
      w << "<g class=\"range\" fill=\"none\"><path d=\"" << path
        << "\" stroke=\"#ffffff\" stroke-width=\"4\"/><path d=\"" << path
        << "\" stroke=\"#000000\" stroke-width=\"1.5\"/></g>\n";
    }
  }
  w << "</g>\n";

  // The fair expectation as steps over the slots of each group: the mean
  // dashed, the edges of the band dotted.
  w << "<g class=\"expected line\" fill=\"none\" stroke=\"#000000\">\n";
  for (size_t i = 0; i < chart.slots.size();) {
    size_t end = i;
    while (end < chart.slots.size() && chart.slots[end].group == chart.slots[i].group) ++end;
    auto steps = [&](double ChartExpectation::*field, const char* style) {
      std::string points;
      for (size_t j = i; j < end; ++j) {
        if (!chart.slots[j].expected) continue;
        const double y = yOf((*chart.slots[j].expected).*field);
        points += Num(places[j].x) + "," + Num(y) + " " + Num(places[j].x + places[j].width) + "," +
                  Num(y) + " ";
      }
      if (points.empty()) return;
      points.pop_back();
      w << "<polyline points=\"" << points << "\" " << style << "/>\n";
    };
    steps(&ChartExpectation::low, "stroke-width=\"1\" stroke-dasharray=\"2 2\"");
    steps(&ChartExpectation::high, "stroke-width=\"1\" stroke-dasharray=\"2 2\"");
    steps(&ChartExpectation::mean, "stroke-width=\"2\" stroke-dasharray=\"6 3\"");
    i = end;
  }
  w << "</g>\n";

  // The category axis: a label under every slot where they fit, the group
  // names under their groups and the axis name.
  w << "<line x1=\"" << Num(kLeft) << "\" y1=\"" << Num(kPlotBottom) << "\" x2=\""
    << Num(kWidth - kRight) << "\" y2=\"" << Num(kPlotBottom)
    << "\" stroke=\"#000000\" stroke-width=\"1\"/>\n";
  const double unit = places.empty() ? 1 : places.front().width;
  size_t widest = 1;
  for (const ChartSlot& slot : chart.slots) widest = std::max(widest, slot.label.size());
  const double labelWidth = 6.5 * static_cast<double>(widest) + 3;
  const int every = static_cast<int>(std::ceil(labelWidth / unit));
  w << "<g class=\"slot-labels\" font-size=\"10\" text-anchor=\"middle\">\n";
  for (size_t i = 0, inGroup = 0; i < chart.slots.size(); ++i, ++inGroup) {
    const ChartSlot& slot = chart.slots[i];
    if (i > 0 && slot.group != chart.slots[i - 1].group) inGroup = 0;
    if (inGroup % static_cast<size_t>(every) != 0) continue;
    Text(w, places[i].x + places[i].width / 2, kPlotBottom + 14, slot.label);
  }
  w << "</g>\n";
  for (size_t g = 0; g < chart.groups.size(); ++g) {
    double from = kWidth, to = 0;
    for (size_t i = 0; i < chart.slots.size(); ++i) {
      if (chart.slots[i].group != static_cast<int>(g) + 1) continue;
      from = std::min(from, places[i].x);
      to = std::max(to, places[i].x + places[i].width);
    }
    if (from < to)
      Text(w, (from + to) / 2, kPlotBottom + 32, chart.groups[g], "text-anchor=\"middle\"");
  }
  Text(w, (kLeft + kWidth - kRight) / 2, kHeight - 14, chart.slotAxis,
       "text-anchor=\"middle\" font-size=\"13\"");
  w << "</svg>\n";
  return w.out;
}

// The hit chart: a row per number, a column per drawing, the hits as dark
// cells with "XX", the other cells with their count; at the right the hits
// of each row as a bar beside what a fair drawing gives.
std::string HitGridSvg(const Chart& chart, const SvgOptions& options) {
  const HitGrid& grid = *chart.grid;
  constexpr double kCellWidth = 28;
  constexpr double kCellHeight = 14;
  constexpr double kLabelWidth = 40;
  constexpr double kGroupGap = 22;
  constexpr double kBarArea = 90;
  constexpr double kGridTop = 170;
  const double columns = static_cast<double>(grid.columnLabels.size());
  const double gridLeft = kLeft;
  const double barsLeft = gridLeft + kLabelWidth + columns * kCellWidth + 16;
  const double width = std::max(barsLeft + kBarArea + kRight + 30, 720.0);
  double rowsHeight = 0;
  for (size_t r = 0; r < grid.rows.size(); ++r) {
    if (r == 0 || grid.rows[r].group != grid.rows[r - 1].group)
      rowsHeight += grid.rows[r].group ? kGroupGap : 0;
    rowsHeight += kCellHeight;
  }
  const double height = kGridTop + rowsHeight + 40;

  Writer w;
  Open(w, options, width, height, chart.title + " (" + chart.scope + ")");
  Headings(w, chart);
  Text(w, kLeft, 66, chart.expectedText, "font-size=\"11\"");

  // Column heads: the date turned up, the number of drawings back below it.
  const double cellsLeft = gridLeft + kLabelWidth;
  w << "<g class=\"columns\" font-size=\"10\">\n";
  for (size_t c = 0; c < grid.columnLabels.size(); ++c) {
    const double cx = cellsLeft + static_cast<double>(c) * kCellWidth + kCellWidth / 2;
    Text(w, cx + 3, kGridTop - 22, grid.columnDates[c],
         "transform=\"rotate(-60 " + Num(cx + 3) + " " + Num(kGridTop - 22) + ")\"");
    Text(w, cx, kGridTop - 6, grid.columnLabels[c], "text-anchor=\"middle\"");
  }
  w << "</g>\n";
  Text(w, gridLeft, kGridTop - 6, "DRAW#", "font-size=\"10\" font-weight=\"bold\"");
  Text(w, barsLeft, kGridTop - 6, "hits", "font-size=\"10\" font-weight=\"bold\"");

  int mostHits = 0;
  for (const HitGridRow& row : grid.rows) mostHits = std::max(mostHits, row.hits);
  const double barTop = std::max({static_cast<double>(mostHits), grid.expectedHits * 2, 1.0});
  const double barScale = (kBarArea - 24) / barTop;

  double y = kGridTop;
  std::string expectedLines;
  w << "<g class=\"cells\" font-size=\"9\" text-anchor=\"middle\">\n";
  for (size_t r = 0; r < grid.rows.size(); ++r) {
    const HitGridRow& row = grid.rows[r];
    if (row.group > 0 && (r == 0 || row.group != grid.rows[r - 1].group)) {
      y += kGroupGap;
      Text(w, gridLeft, y - 6, chart.groups[static_cast<size_t>(row.group - 1)],
           "text-anchor=\"start\" font-size=\"11\" font-weight=\"bold\"");
      expectedLines += "<line x1=\"" + Num(barsLeft + grid.expectedHits * barScale) + "\" y1=\"" +
                       Num(y) + "\" x2=\"" + Num(barsLeft + grid.expectedHits * barScale) +
                       "\" y2=\"";
    } else if (r == 0) {
      expectedLines += "<line x1=\"" + Num(barsLeft + grid.expectedHits * barScale) + "\" y1=\"" +
                       Num(y) + "\" x2=\"" + Num(barsLeft + grid.expectedHits * barScale) +
                       "\" y2=\"";
    }
    if (r % 2 == 1) {
      w << "<rect class=\"stripe\" x=\"" << Num(gridLeft) << "\" y=\"" << Num(y) << "\" width=\""
        << Num(kLabelWidth + columns * kCellWidth) << "\" height=\"" << Num(kCellHeight)
        << "\" fill=\"#f2f2f2\"/>\n";
    }
    const std::string label = row.group > 0
                                  ? std::to_string(row.number)
                                  : (row.number < 10 ? "0" : "") + std::to_string(row.number);
    Text(w, gridLeft + 4, y + kCellHeight - 3, label + ")", "text-anchor=\"start\"");
    for (size_t c = 0; c < row.cells.size(); ++c) {
      const double x = cellsLeft + static_cast<double>(c) * kCellWidth;
      if (row.cells[c] == "XX") {
        w << "<rect class=\"hit\" data-number=\"" << std::to_string(row.number) << "\"";
        if (row.group > 0) w << " data-position=\"" << std::to_string(row.group) << "\"";
        w << " data-drawing=\"" << grid.columnLabels[c] << "\" data-date=\"" << grid.columnDates[c]
          << "\" x=\"" << Num(x + 1) << "\" y=\"" << Num(y + 1) << "\" width=\""
          << Num(kCellWidth - 2) << "\" height=\"" << Num(kCellHeight - 2)
          << "\" fill=\"#222222\"/>\n";
        Text(w, x + kCellWidth / 2, y + kCellHeight - 3, "XX", "fill=\"#ffffff\"");
      } else {
        Text(w, x + kCellWidth / 2, y + kCellHeight - 3, row.cells[c], "fill=\"#777777\"");
      }
    }
    w << "<rect class=\"bar\" data-number=\"" << std::to_string(row.number) << "\"";
    if (row.group > 0) w << " data-position=\"" << std::to_string(row.group) << "\"";
    w << " data-count=\"" << std::to_string(row.hits) << "\" x=\"" << Num(barsLeft) << "\" y=\""
      << Num(y + 2) << "\" width=\"" << Num(row.hits * barScale) << "\" height=\""
      << Num(kCellHeight - 4) << "\" fill=\"#333333\"/>\n";
    // The count in a column of its own, clear of the bar and the line.
    Text(w, barsLeft + kBarArea, y + kCellHeight - 3, std::to_string(row.hits),
         "text-anchor=\"end\"");
    y += kCellHeight;
    const bool groupEnds = r + 1 == grid.rows.size() || grid.rows[r + 1].group != row.group;
    if (groupEnds) expectedLines += Num(y) + "\"/>\n";
  }
  w << "</g>\n";
  w << "<g class=\"expected\" stroke=\"#000000\" stroke-width=\"2\" stroke-dasharray=\"4 3\">\n"
    << expectedLines << "</g>\n";
  Text(w, barsLeft, y + 16, "fair " + FixedText(grid.expectedHits, 2),
       "font-size=\"10\" class=\"expected\"");
  w << "</svg>\n";
  return w.out;
}

}  // namespace

std::string XmlEscaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string ChartSvg(const Chart& chart, const SvgOptions& options) {
  return chart.grid ? HitGridSvg(chart, options) : BarChartSvg(chart, options);
}

}  // namespace krv
