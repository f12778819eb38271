#include "analysis/lotto_report.h"

#include <array>
#include <string>

#include "analysis/report_text.h"

namespace krv {

namespace {

// Where a display's section is printed. Columns are 0 when the section has
// no such part.
struct SectionLayout {
  int pickSize;
  int preferenceCaptionCol;  // "IN ORDER OF PREFERENCE"
  int preferenceCol;         // the preference line of ranks 1..P
  int captionCol;            // the caption of the games
  int gamesCol;
  int secondGameCol;  // two games to a line: the even-numbered ones here
};

constexpr SectionLayout kFiveNumberSections[] = {
    {5, 0, 0, 0, 33, 0},   {6, 29, 31, 22, 33, 0}, {7, 29, 29, 22, 32, 0}, {8, 29, 27, 22, 22, 41},
    {10, 0, 0, 21, 32, 0}, {15, 0, 0, 21, 32, 0},  {20, 0, 0, 21, 32, 0},  {25, 0, 0, 35, 32, 0},
};
constexpr SectionLayout kSixNumberSections[] = {
    {6, 0, 0, 0, 30, 0},   {7, 29, 29, 22, 30, 0}, {8, 29, 28, 22, 30, 0}, {12, 0, 0, 21, 30, 0},
    {18, 0, 0, 21, 30, 0}, {24, 0, 0, 21, 30, 0},  {36, 0, 0, 34, 30, 0},
};
constexpr SectionLayout kSevenNumberSections[] = {
    {7, 0, 0, 0, 29, 0},   {8, 29, 28, 23, 29, 0}, {9, 28, 25, 22, 28, 0},
    {14, 0, 0, 21, 29, 0}, {21, 0, 0, 21, 29, 0},
};

const SectionLayout* FindSection(int numbersPerGame, int pickSize) {
  std::span<const SectionLayout> sections;
  switch (numbersPerGame) {
    case 5:
      sections = kFiveNumberSections;
      break;
    case 6:
      sections = kSixNumberSections;
      break;
    case 7:
      sections = kSevenNumberSections;
      break;
    default:  // no layout: no section
      break;
  }
  for (const SectionLayout& section : sections)
    if (section.pickSize == pickSize) return &section;
  return nullptr;
}

std::string GamesCaption(DisplayKind kind, int pickSize) {
  const std::string p = std::to_string(pickSize);
  switch (kind) {
    case DisplayKind::kEveryPossibility:
      return "EVERY POSSIBILITY OF BEST " + p + " NUMBERS";
    case DisplayKind::kAllDifferent:
      return "BEST " + p + " NUMBERS IN ORDER OF PREFERENCE";
    case DisplayKind::kCrissCross:
      return "CRISS CROSS";
    default:
      return "";
  }
}

void WriteSection(ReportText& report, const SectionLayout& section, const LottoAnalysis& analysis) {
  if (section.preferenceCaptionCol > 0) {
    report.At(section.preferenceCaptionCol, "IN ORDER OF PREFERENCE");
    report.EndLine();
    report.At(section.preferenceCol, MakeNumberLine(analysis.picks.preference));
    report.EndLine();
    report.EndLine();
  }
  if (section.captionCol > 0) {
    report.At(section.captionCol, GamesCaption(analysis.picks.kind, analysis.pickSize));
    report.EndLine();
  }
  // Each game after a tab to its column: the head is past it after a game,
  // so every game begins a new line without a line end of its own.
  const auto& games = analysis.picks.games;
  for (size_t g = 0; g < games.size(); ++g) {
    const bool second = section.secondGameCol > 0 && g % 2 == 1;
    report.At(second ? section.secondGameCol : section.gamesCol, MakeNumberLine(games[g]));
  }
}

}  // namespace

std::string LottoReportText(std::string_view databaseName, const LottoAnalysis& analysis) {
  ReportText report;
  WriteReportHeader(report);

  report.Centered("User selects " + std::to_string(analysis.pickSize) +
                  " numbers to be used in analyzing the");
  const std::string title =
      "Computer-Picked Lottery Numbers in " + std::string(databaseName) + " database";
  const int titleCol = CenteredColumn(static_cast<int>(title.size()));
  report.Centered(title);
  const std::string dashes(title.size(), '-');
  report.At(titleCol, dashes);
  report.EndLine();

  const SectionLayout* section = FindSection(analysis.numbersPerGame, analysis.pickSize);
  if (!analysis.fits || !section) return report.Bytes();
  WriteSection(report, *section, analysis);

  if (analysis.gameType == GameType::Lotto5Bonus) {
    report.EndLine();
    report.EndLine();
    report.At(32, "BEST BONUSBALLS:");
    report.EndLine();
    report.At(30, MakeNumberLine(analysis.bonusBalls));
  }

  report.EndLine();
  report.At(titleCol, dashes);
  report.EndLine();
  report.Centered(std::string(databaseName) + " Analyst Complete!");
  report.FormFeed();
  return report.Bytes();
}

}  // namespace krv
