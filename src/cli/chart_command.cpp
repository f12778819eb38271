// krv chart: one chart of a database as an SVG picture.
#include <memory>
#include <optional>

#include "analysis/chart_model.h"
#include "cli/chart_source.h"
#include "cli/chart_svg.h"
#include "cli/command_error.h"
#include "cli/commands.h"
#include "cli/output_file.h"

namespace krv {
namespace {

struct ChartOptions {
  std::string name;
  std::string kind;
  bool bonus = false;
  std::optional<int> last;
  std::string svg;
};

int RunChart(const ChartOptions& options, CommandContext& context) {
  ChartRequest request;
  request.kind = *ChartKindByWord(options.kind);
  request.bonus = options.bonus;
  if (options.bonus && request.kind != ChartKind::kCounts && request.kind != ChartKind::kGaps) {
    throw CommandError(kExitUsage, "--bonus", "only the counts and the gaps chart the bonus ball");
  }
  const DrawingWindow window = LoadDrawingWindow(context.folder, options.name, options.last);
  if (options.bonus) {
    if (!window.database.info->bonusBall) {
      throw CommandError(kExitUsage, "--bonus", window.database.entry.name + " has no bonus ball");
    }
    request.bonusHighest = BonusHighest(window);
  }
  WriteOutput(options.svg, ChartSvg(BuildChart(ChartDataOf(window), request)), context);
  return kExitOk;
}

}  // namespace

void AddChartCommand(CommandLine& line) {
  auto options = std::make_shared<ChartOptions>();
  line.AddSubcommand("chart",
                     "One chart as an SVG picture, each figure beside what a fair drawing gives")
      .Add("NAME", options->name, "The database", Need::kRequired)
      .AddChoice("--kind", options->kind, {"counts", "gaps", "sums", "positions", "hits"},
                 "counts (times drawn), gaps (current and longest), sums (of each drawing), "
                 "positions (mean of each sorted position) or hits (the hit chart)",
                 Need::kRequired)
      .AddFlag("--bonus", options->bonus,
               "The bonus ball instead of the main numbers (counts and gaps)")
      .Add("--last", options->last, "Only the last N drawings (default: all)")
      .Add("--svg", options->svg, "The SVG file to write; - for standard output", Need::kRequired)
      .OnRun([options](CommandContext& c) { return RunChart(*options, c); });
}

}  // namespace krv
