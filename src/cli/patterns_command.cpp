// krv patterns: the pattern tables users of lottery tools ask for (sums,
// odd and even, low and high, neighbours, repeats, pairs, box patterns),
// each count beside what a fair drawing gives.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "analysis/number_text.h"
#include "analysis/patterns.h"
#include "cli/command_error.h"
#include "cli/commands.h"
#include "cli/drawing_window.h"
#include "cli/text_table.h"

namespace krv {
namespace {

using OrderedJson = nlohmann::ordered_json;

constexpr size_t kPairsShown = 20;  // most and least often drawn together, in the text

struct PatternsOptions {
  std::string name;
  std::optional<int> last;
  bool json = false;
};

std::string PairText(const PairCount& pair) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02d-%02d", pair.first, pair.second);
  return buffer;
}

OrderedJson LevelsJson(const std::vector<LevelCount>& levels, const char* key) {
  OrderedJson list = OrderedJson::array();
  for (const LevelCount& level : levels) {
    list.push_back({{key, level.level}, {"count", level.count}, {"expected", level.expected}});
  }
  return list;
}

void WriteJson(const DrawingWindow& window, const PatternTables& t, std::ostream& out) {
  OrderedJson counts = OrderedJson::array();
  for (const SumCount& s : t.sums.counts) {
    counts.push_back({{"sum", s.sum}, {"count", s.count}, {"expected", s.expected}});
  }
  OrderedJson document = {{"database", window.database.entry.name},
                          {"drawings", t.drawings},
                          {"sums",
                           {{"mean", t.sums.mean},
                            {"sd", t.sums.sd},
                            {"fairMean", t.sums.fairMean},
                            {"fairSd", t.sums.fairSd},
                            {"counts", std::move(counts)}}},
                          {"odd", LevelsJson(t.odd, "odd")},
                          {"low", LevelsJson(t.low, "low")}};
  if (window.database.info->digitGame) {
    OrderedJson box = OrderedJson::array();
    for (const BoxCount& b : t.box) {
      box.push_back(
          {{"pattern", BoxPatternName(b.pattern)}, {"count", b.count}, {"expected", b.expected}});
    }
    document["box"] = std::move(box);
  } else {
    document["consecutive"] = {{"count", t.consecutive.count},
                               {"expected", t.consecutive.expected}};
    document["repeats"] = LevelsJson(t.repeats, "repeated");
    OrderedJson pairs = OrderedJson::array();
    for (const PairCount& p : t.pairs) {
      pairs.push_back({{"numbers", {p.first, p.second}}, {"count", p.count}});
    }
    document["pairs"] = std::move(pairs);
    document["expectedPair"] = t.expectedPair;
  }
  out << document.dump(2) << "\n";
}

std::string LevelsText(const std::vector<LevelCount>& levels, const std::string& header) {
  TextTable table({header, "DRAWINGS", "EXPECTED"}, {"level", "count", "expected"});
  for (const LevelCount& level : levels) {
    table.AddRow({TableCell::Int(level.level), TableCell::Int(level.count),
                  TableCell::Real(level.expected, 2)});
  }
  return table.Text();
}

std::string PairsText(std::span<const PairCount> pairs) {
  TextTable table({"PAIR", "DRAWINGS"}, {"pair", "count"});
  for (const PairCount& p : pairs)
    table.AddRow({TableCell::Text(PairText(p)), TableCell::Int(p.count)});
  return table.Text();
}

void WriteText(const DrawingWindow& window, const PatternTables& t, std::ostream& out) {
  const GameShape game = window.Shape();
  out << window.Heading() << "; main numbers only";
  if (game.bonusBall) out << ", the bonus ball stays apart";
  out << "\n\nSums: mean " << FixedText(t.sums.mean, 2) << " (fair "
      << FixedText(t.sums.fairMean, 2) << "), standard deviation " << FixedText(t.sums.sd, 2)
      << " (fair " << FixedText(t.sums.fairSd, 2) << ")\n";
  TextTable sums({"SUM", "DRAWINGS", "EXPECTED"}, {"sum", "count", "expected"});
  for (const SumCount& s : t.sums.counts) {
    sums.AddRow({TableCell::Int(s.sum), TableCell::Int(s.count), TableCell::Real(s.expected, 2)});
  }
  out << sums.Text();
  const std::string kind = game.digitGame ? "digits" : "numbers";
  out << "\nOdd " << kind << " in a drawing:\n" << LevelsText(t.odd, "ODD");
  out << "\nLow " << kind << " ("
      << (game.digitGame ? std::string("0-4") : "1-" + std::to_string(game.highest / 2))
      << ") in a drawing:\n"
      << LevelsText(t.low, "LOW");
  if (game.digitGame) {
    out << "\nBox patterns, how the digits repeat:\n";
    TextTable box({"PATTERN", "DRAWINGS", "EXPECTED"}, {"pattern", "count", "expected"});
    for (const BoxCount& b : t.box) {
      box.AddRow({TableCell::Text(std::string(BoxPatternName(b.pattern))), TableCell::Int(b.count),
                  TableCell::Real(b.expected, 2)});
    }
    out << box.Text();
  } else {
    out << "\nDrawings holding two neighbours n and n+1: " << t.consecutive.count << " (expected "
        << FixedText(t.consecutive.expected, 2) << ")\n";
    out << "\nNumbers repeated from the drawing before (" << std::max(t.drawings - 1, 0)
        << " drawings after another):\n"
        << LevelsText(t.repeats, "REPEATED");
    out << "\nPairs drawn together: " << FixedText(t.expectedPair, 2)
        << " drawings expected for each "
        << "of the " << t.pairs.size() << " pairs\n";
    const std::span<const PairCount> pairs(t.pairs);
    if (pairs.size() <= 2 * kPairsShown) {
      out << PairsText(pairs);
    } else {
      out << "The " << kPairsShown << " most often:\n" << PairsText(pairs.first(kPairsShown));
      // Least first; equal counts keep the order of their numbers.
      std::vector<PairCount> least(pairs.begin(), pairs.end());
      std::stable_sort(least.begin(), least.end(),
                       [](const PairCount& x, const PairCount& y) { return x.count < y.count; });
      least.resize(kPairsShown);
      out << "The " << kPairsShown << " least often:\n" << PairsText(least);
    }
  }
  out << "\n" << kPatternsNote << "\n";
}

int RunPatterns(const PatternsOptions& options, CommandContext& context) {
  const DrawingWindow window = LoadDrawingWindow(context.folder, options.name, options.last);
  const PatternTables tables = ComputePatterns(window.Shape(), window.Counted());
  if (options.json) {
    WriteJson(window, tables, context.out);
  } else {
    WriteText(window, tables, context.out);
  }
  return kExitOk;
}

}  // namespace

void AddPatternsCommand(CommandLine& line) {
  auto options = std::make_shared<PatternsOptions>();
  line.AddSubcommand("patterns",
                     "Sums, odd/even, low/high, neighbours, repeats, pairs and box patterns "
                     "beside a fair drawing")
      .Add("NAME", options->name, "The database", Need::kRequired)
      .Add("--last", options->last, "Only the last N drawings (default: all)")
      .AddFlag("--json", options->json, "Write the tables as JSON")
      .OnRun([options](CommandContext& c) { return RunPatterns(*options, c); });
}

}  // namespace krv
