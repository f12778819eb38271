#include "analysis/hit_chart.h"

#include <algorithm>
#include <cstdio>

#include "analysis/number_counts.h"
#include "analysis/report_text.h"

namespace krv {
namespace {

std::string TwoDigits(int value) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

bool AllDated(std::span<const Drawing> drawings) {
  return std::none_of(drawings.begin(), drawings.end(),
                      [](const Drawing& d) { return d.dateKey.empty(); });
}

void WriteChartTitle(ReportText& report, std::string_view databaseName, std::string_view count) {
  WriteReportHeader(report);
  report.At(17, "HIT CHART for the last " + std::string(count) + " drawings of " +
                    std::string(databaseName));
  report.EndLine();
  report.At(15, "\"XX\" indicates number at far left has hit in DRAW#");
  report.EndLine();
  report.At(17, "(DRAW# 01 represents the most-recent drawing!)");
  report.EndLine();
}

void WriteRule(ReportText& report) {
  report.Text(std::string(80, '-'));
  report.EndLine();
}

void WriteLabels(ReportText& report, int columns) {
  report.Text("DRAW#");
  for (int k = 1; k <= columns; ++k) report.At(HitColumnPosition(k), HitColumnLabel(columns, k));
  report.EndLine();
}

void WriteRow(ReportText& report, std::string_view label, const std::vector<bool>& hits) {
  report.Text(label);
  const std::vector<std::string> cells = HitRowCells(hits);
  for (size_t k = 0; k < cells.size(); ++k)
    report.At(HitColumnPosition(static_cast<int>(k) + 1), cells[k]);
  report.EndLine();
}

void WriteChartEnd(ReportText& report, std::string_view databaseName) {
  WriteRule(report);
  report.At(26, std::string(databaseName) + " Hit Chart complete!");
  report.EndLine();
  report.FormFeed();
}

}  // namespace

std::span<const Drawing> HitChartWindow(std::span<const Drawing> drawings) {
  return drawings.last(std::min(drawings.size(), static_cast<size_t>(kHitChartColumns)));
}

std::string HitColumnLabel(int columns, int k) { return TwoDigits(columns - k + 1); }

std::vector<std::string> HitRowCells(const std::vector<bool>& hits) {
  std::vector<std::string> cells;
  cells.reserve(hits.size());
  int skipCount = 0;
  for (bool hit : hits) {
    ++skipCount;
    if (hit) {
      skipCount = 0;
      cells.emplace_back("XX");
    } else {
      cells.push_back(TwoDigits(skipCount));
    }
  }
  return cells;
}

std::string LottoChartFields(std::string_view numbers) {
  std::string fields;
  for (size_t start = 0; start < 20 && start < numbers.size(); start += 3)
    fields += numbers.substr(start, 2);
  return fields;
}

bool LottoFieldHolds(std::string_view fields, int field, int number) {
  const size_t start = 2 * static_cast<size_t>(field - 1);
  if (field < 1 || start + 2 > fields.size()) return false;
  return fields.substr(start, 2) == TwoDigits(number);
}

std::optional<std::string> HitChartReport(std::string_view databaseName, int gameType, int highest,
                                          std::span<const Drawing> drawings) {
  if (!AllDated(drawings)) return std::nullopt;
  const std::span<const Drawing> window = HitChartWindow(drawings);
  const int columns = static_cast<int>(window.size());
  std::vector<std::string> fields;
  for (const Drawing& drawing : window) fields.push_back(LottoChartFields(drawing.numbers));
  // The main numbers only: the bonus ball is never charted.
  const int charted = NumbersPerGame(gameType);

  ReportText report;
  WriteChartTitle(report, databaseName, std::to_string(columns));
  WriteRule(report);
  WriteLabels(report, columns);
  WriteRule(report);
  // Row labels are two digits, so no row goes beyond 99.
  for (int number = 1; number <= std::min(highest, 99); ++number) {
    std::vector<bool> hits;
    for (const std::string& drawing : fields) {
      bool hit = false;
      for (int field = 1; field <= charted && !hit; ++field)
        hit = LottoFieldHolds(drawing, field, number);
      hits.push_back(hit);
    }
    WriteRow(report, TwoDigits(number) + ")", hits);
  }
  WriteChartEnd(report, databaseName);
  return report.Bytes();
}

std::optional<std::string> DigitHitChartReport(std::string_view databaseName, int gameType,
                                               std::span<const Drawing> drawings) {
  if (!AllDated(drawings)) return std::nullopt;
  const std::span<const Drawing> window = HitChartWindow(drawings);
  const int columns = static_cast<int>(window.size());

  ReportText report;
  char count[32];
  std::snprintf(count, sizeof count, "%2d", columns);
  WriteChartTitle(report, databaseName, count);
  static constexpr std::string_view kPositionNames[] = {"FIRST DIGIT", "SECOND DIGIT",
                                                        "THIRD DIGIT", "FOURTH DIGIT"};
  const int positions = gameType == 4 ? 4 : 3;
  for (int p = 0; p < positions; ++p) {
    const std::string_view name = kPositionNames[p];
    report.Text(std::string(34, '-') + std::string(name) + std::string(80 - 34 - name.size(), '-'));
    report.EndLine();
    WriteLabels(report, columns);
    for (char digit = '0'; digit <= '9'; ++digit) {
      std::vector<bool> hits;
      for (const Drawing& drawing : window) {
        const std::string_view first4 = std::string_view(drawing.numbers).substr(0, 4);
        hits.push_back(static_cast<size_t>(p) < first4.size() && first4[p] == digit);
      }
      WriteRow(report, std::string(1, digit) + ")", hits);
    }
  }
  WriteChartEnd(report, databaseName);
  return report.Bytes();
}

}  // namespace krv
