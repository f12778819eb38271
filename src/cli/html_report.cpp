#include "cli/html_report.h"

#include <algorithm>

#include "analysis/chart_model.h"
#include "analysis/number_statistics.h"
#include "analysis/number_text.h"
#include "analysis/patterns.h"
#include "cli/chart_source.h"
#include "cli/chart_svg.h"
#include "cli/stats_text.h"

namespace krv {
namespace {

constexpr char kStyle[] = R"(
:root { color-scheme: light; }
* { box-sizing: border-box; }
body { margin: 0; font-family: sans-serif; color: #111; background: #fff; line-height: 1.4; }
main { max-width: 62rem; margin: 0 auto; padding: 1rem; }
h1 { font-size: 1.6rem; margin: 0 0 .25rem; }
h2 { font-size: 1.25rem; margin: 2rem 0 .5rem; border-bottom: 2px solid #111; }
.scope { margin: 0 0 1rem; }
figure { margin: 1.25rem 0; break-inside: avoid; page-break-inside: avoid; }
figure svg { display: block; width: 100%; height: auto; border: 1px solid #ccc; }
.table-wrap { overflow-x: auto; }
table { border-collapse: collapse; font-size: .9rem; font-variant-numeric: tabular-nums; }
th, td { padding: .15rem .6rem; text-align: right; border-bottom: 1px solid #ccc; }
thead th { border-bottom: 2px solid #111; vertical-align: bottom; }
tbody tr:nth-child(even) { background: #f3f3f3; }
.sentences p { margin: .25rem 0; }
h3 { font-size: 1.05rem; margin: 1.25rem 0 .35rem; }
h4 { font-size: .95rem; margin: .5rem 0 .25rem; }
.side-by-side { display: flex; flex-wrap: wrap; gap: 0 2rem; }
.note { font-weight: bold; }
.missing { font-style: italic; }
@media (max-width: 40rem) {
  main { padding: .5rem; }
  table { font-size: .75rem; }
  th, td { padding: .1rem .25rem; }
}
@media print {
  @page { margin: 12mm; }
  body { font-size: 10pt; }
  main { max-width: none; padding: 0; }
  h2 { break-after: avoid; page-break-after: avoid; }
  tr { break-inside: avoid; }
  .table-wrap { overflow: visible; }
  figure svg { border: none; }
  tbody tr:nth-child(even) { background: none; }
}
)";

using HtmlRow = std::vector<std::string>;

// A table of the page: the header row, then the rows of figures, in a box
// that scrolls across on a narrow screen.
std::string HtmlTable(const HtmlRow& headers, const std::vector<HtmlRow>& rows) {
  std::string html = "<div class=\"table-wrap\"><table>\n<thead><tr>";
  for (const std::string& header : headers) {
    html += "<th scope=\"col\">" + XmlEscaped(header) + "</th>";
  }
  html += "</tr></thead>\n<tbody>\n";
  for (const HtmlRow& row : rows) {
    html += "<tr>";
    for (const std::string& cell : row) html += "<td>" + XmlEscaped(cell) + "</td>";
    html += "</tr>\n";
  }
  return html + "</tbody></table></div>\n";
}

// Sentences as paragraphs, the last one (what the figures do not mean) set off.
std::string Sentences(const std::vector<std::string>& sentences) {
  std::string html = "<div class=\"sentences\">\n";
  for (size_t i = 0; i < sentences.size(); ++i) {
    html += std::string(i + 1 == sentences.size() ? "<p class=\"note\">" : "<p>") +
            XmlEscaped(sentences[i]) + "</p>\n";
  }
  return html + "</div>\n";
}

std::string StatisticsSection(const DrawingWindow& window) {
  const ChartData data = ChartDataOf(window);
  const GameTypeInfo& game = *data.game;
  const DrawingStatistics stats =
      ComputeStatistics({game.mainNumbers, data.highest, game.digitGame}, data.values);
  HtmlRow headers{
      game.digitGame ? "DIGIT" : "NUMBER", "DRAWN", "EXPECTED", "SD", "CURRENT GAP", "LONGEST GAP"};
  if (game.digitGame) headers.insert(headers.begin(), "POSITION");
  std::vector<HtmlRow> rows;
  for (const NumberStatistic& n : stats.numbers) {
    HtmlRow row;
    if (game.digitGame) row.push_back(std::to_string(n.position));
    for (const std::string& cell : {std::to_string(n.number), std::to_string(n.timesDrawn),
                                    FixedText(n.expected, 2), FixedText(n.standardDeviation, 2),
                                    std::to_string(n.currentGap), std::to_string(n.longestGap)}) {
      row.push_back(cell);
    }
    rows.push_back(std::move(row));
  }
  return "<section id=\"statistics\">\n<h2>Statistics</h2>\n" + HtmlTable(headers, rows) +
         Sentences(StatisticsSentences(stats, game.digitGame)) + "</section>\n";
}

std::string Figure(const Chart& chart, const std::string& id) {
  return "<figure id=\"" + id + "\">\n" + ChartSvg(chart, {false, id}) + "</figure>\n";
}

std::string ChartsSection(const DrawingWindow& window) {
  const ChartData data = ChartDataOf(window);
  std::string html = "<section id=\"charts\">\n<h2>Charts</h2>\n";
  for (ChartKind kind : {ChartKind::kCounts, ChartKind::kGaps, ChartKind::kSums,
                         ChartKind::kPositions, ChartKind::kHits}) {
    const std::string word(ChartKindWord(kind));
    html += Figure(BuildChart(data, {kind}), "chart-" + word);
    if (kind == ChartKind::kCounts && data.game->bonusBall && BonusHighest(window) > 0) {
      html += Figure(BuildChart(data, {kind, true, BonusHighest(window)}), "chart-bonus-counts");
    }
  }
  return html + "</section>\n";
}

// Pairs in the pattern tables: the most and the least often drawn together.
constexpr size_t kPairsShown = 10;

std::string TwoDigits(int value) {
  std::string text(value < 10 ? "0" : "");
  text += std::to_string(value);
  return text;
}

std::string LevelsTable(const std::vector<LevelCount>& levels, const std::string& header) {
  std::vector<HtmlRow> rows;
  rows.reserve(levels.size());
  for (const LevelCount& level : levels) {
    rows.push_back(
        {std::to_string(level.level), std::to_string(level.count), FixedText(level.expected, 2)});
  }
  return HtmlTable({header, "DRAWINGS", "EXPECTED"}, rows);
}

std::string PairsTable(const std::vector<const PairCount*>& pairs) {
  std::vector<HtmlRow> rows;
  rows.reserve(pairs.size());
  for (const PairCount* pair : pairs) {
    rows.push_back(
        {TwoDigits(pair->first) + "-" + TwoDigits(pair->second), std::to_string(pair->count)});
  }
  return HtmlTable({"PAIR", "DRAWINGS"}, rows);
}

// The pattern tables of krv patterns over the same drawings.
std::string PatternsSection(const DrawingWindow& window) {
  const GameShape game = window.Shape();
  const PatternTables t = ComputePatterns(game, window.Counted());
  const std::string kind = game.digitGame ? "digits" : "numbers";
  std::string html = "<section id=\"patterns\">\n<h2>Patterns</h2>\n<p>Of the main " + kind +
                     " only" + (game.bonusBall ? "; the bonus ball stays apart" : "") + ".</p>\n";
  html += "<h3>Sums</h3>\n<p>Mean " + FixedText(t.sums.mean, 2) + " (fair " +
          FixedText(t.sums.fairMean, 2) + "), standard deviation " + FixedText(t.sums.sd, 2) +
          " (fair " + FixedText(t.sums.fairSd, 2) + "); the sums chart above shows each.</p>\n";
  html += "<h3>Odd " + kind + " in a drawing</h3>\n" + LevelsTable(t.odd, "ODD");
  html += "<h3>Low " + kind + " (" +
          (game.digitGame ? std::string("0-4") : "1-" + std::to_string(game.highest / 2)) +
          ") in a drawing</h3>\n" + LevelsTable(t.low, "LOW");
  if (game.digitGame) {
    std::vector<HtmlRow> rows;
    rows.reserve(t.box.size());
    for (const BoxCount& b : t.box) {
      rows.push_back({std::string(BoxPatternName(b.pattern)), std::to_string(b.count),
                      FixedText(b.expected, 2)});
    }
    html += "<h3>Box patterns: how the digits repeat</h3>\n" +
            HtmlTable({"PATTERN", "DRAWINGS", "EXPECTED"}, rows);
  } else {
    html += "<h3>Neighbours</h3>\n<p>Drawings holding two neighbours n and n+1: " +
            std::to_string(t.consecutive.count) + " (expected " +
            FixedText(t.consecutive.expected, 2) + ").</p>\n";
    html +=
        "<h3>Numbers repeated from the drawing before</h3>\n" + LevelsTable(t.repeats, "REPEATED");
    html += "<h3>Pairs drawn together</h3>\n<p>" + FixedText(t.expectedPair, 2) +
            " drawings expected for each of the " + std::to_string(t.pairs.size()) +
            " pairs.</p>\n";
    // Most often first as the tables hold them; the least often from the end.
    const size_t shown = std::min(kPairsShown, t.pairs.size() / 2);
    std::vector<const PairCount*> most, least;
    for (size_t i = 0; i < shown; ++i) {
      most.push_back(&t.pairs[i]);
      least.push_back(&t.pairs[t.pairs.size() - 1 - i]);
    }
    html += "<div class=\"side-by-side\">\n<div><h4>The " + std::to_string(shown) +
            " most often</h4>\n" + PairsTable(most) + "</div>\n<div><h4>The " +
            std::to_string(shown) + " least often</h4>\n" + PairsTable(least) + "</div>\n</div>\n";
  }
  return html + Sentences({kPatternsNote}) + "</section>\n";
}

}  // namespace

std::string HtmlReport(const DrawingWindow& window) {
  const ChartData data = ChartDataOf(window);
  const Chart counts = BuildChart(data, {ChartKind::kCounts});
  std::string html =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>" +
      XmlEscaped(data.name) + ": statistics and charts</title>\n<style>" + kStyle +
      "</style>\n</head>\n<body>\n<main>\n<header>\n<h1>" + XmlEscaped(data.name) +
      "</h1>\n<p class=\"scope\">" + XmlEscaped(counts.scope) + "</p>\n</header>\n";
  html += StatisticsSection(window);
  html += ChartsSection(window);
  html += PatternsSection(window);
  return html + "</main>\n</body>\n</html>\n";
}

}  // namespace krv
