// krv stats: how often each number came up, beside what a fair drawing
// gives, and one test of the counts against a fair drawing.
#include <memory>
#include <optional>

#include "analysis/number_statistics.h"
#include "cli/command_error.h"
#include "cli/commands.h"
#include "cli/data_access.h"
#include "cli/game_names.h"
#include "cli/stats_text.h"
#include "cli/terminal_bars.h"
#include "cli/text_table.h"

namespace krv {
namespace {

struct StatsOptions {
  std::string name;
  std::optional<int> last;
  bool json = false;
  bool chart = false;
};

int RunStats(const StatsOptions& options, CommandContext& output) {
  const Database database = LoadDatabase(output.folder, options.name);
  const std::vector<std::vector<int>> values = DrawingValues(database, true);
  if (values.empty()) throw CommandError(kExitData, database.fileName, "holds no drawings");
  if (options.last && *options.last < 1) {
    throw CommandError(kExitUsage, "--last", "the number of drawings must be at least 1");
  }
  const size_t total = values.size();
  const size_t used = options.last ? std::min(total, static_cast<size_t>(*options.last)) : total;
  const std::span<const std::vector<int>> window(values.data() + (total - used), used);
  const GameTypeInfo& info = *database.info;
  const DrawingStatistics stats =
      ComputeStatistics({info.mainNumbers, database.highest, info.digitGame}, window);

  std::vector<std::string> headers{"NUMBER", "DRAWN",       "EXPECTED",
                                   "SD",     "CURRENT GAP", "LONGEST GAP"};
  std::vector<std::string> keys{"number", "drawn", "expected", "sd", "currentGap", "longestGap"};
  if (info.digitGame) {
    headers[0] = "DIGIT";
    keys[0] = "digit";
    headers.insert(headers.begin(), "POSITION");
    keys.insert(keys.begin(), "position");
  }
  TextTable table(headers, keys);
  for (const NumberStatistic& n : stats.numbers) {
    std::vector<TableCell> row;
    if (info.digitGame) row.push_back(TableCell::Int(n.position));
    row.push_back(TableCell::Int(n.number));
    row.push_back(TableCell::Int(n.timesDrawn));
    row.push_back(TableCell::Real(n.expected, 2));
    row.push_back(TableCell::Real(n.standardDeviation, 2));
    row.push_back(TableCell::Int(n.currentGap));
    row.push_back(TableCell::Int(n.longestGap));
    table.AddRow(std::move(row));
  }

  if (options.json) {
    Json tests = Json::Array();
    for (const UniformityTest& test : stats.tests) {
      Json item = Json::Object();
      if (info.digitGame) item.Set("position", Json::Int(test.position));
      item.Set("chiSquare", Json::Real(test.statistic))
          .Set("degreesOfFreedom", Json::Int(test.degreesOfFreedom))
          .Set("pValue", Json::Real(test.pValue));
      tests.Add(std::move(item));
    }
    Json json = Json::Object();
    json.Set("database", Json::Text(database.entry.name))
        .Set("type", Json::Text(GameTypeWord(database.entry.gameType)))
        .Set("highest", Json::Int(database.highest))
        .Set("drawings", Json::Int(stats.drawings))
        .Set("totalDrawings", Json::Int(static_cast<long>(total)))
        .Set(info.digitGame ? "digits" : "numbers", table.ToJson())
        .Set("uniformity", std::move(tests))
        .Set("note", Json::Text(kNoMemory));
    output.out << json.Dump();
    return kExitOk;
  }

  std::ostream& out = output.out;
  out << database.entry.name << ": " << GamePhrase(info);
  if (!info.digitGame) out << ", numbers 1-" << database.highest;
  out << "; the last " << stats.drawings << " of " << total << " drawings\n";
  out << (options.chart ? StatsBars(database, values, total - used) : table.Text()) << "\n";
  for (const std::string& line : StatisticsSentences(stats, info.digitGame)) out << line << "\n";
  return kExitOk;
}

}  // namespace

void AddStatsCommand(CLI::App& app, CommandRun& run) {
  auto options = std::make_shared<StatsOptions>();
  CLI::App* stats = app.add_subcommand(
      "stats", "Times drawn, expected count, gaps and a uniformity test per number");
  stats->add_option("NAME", options->name, "The database")->required();
  stats->add_option("--last", options->last, "Only the last N drawings (default: all)");
  CLI::Option* json = stats->add_flag("--json", options->json, "Write the statistics as JSON");
  stats->add_flag("--chart", options->chart, "The counts as bars, fitted to the terminal")
      ->excludes(json);
  stats->callback(
      [&run, options] { run = [options](CommandContext& o) { return RunStats(*options, o); }; });
}

}  // namespace krv
