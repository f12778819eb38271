// krv report: one self-contained HTML page of a database.
#include <memory>
#include <optional>

#include "cli/command_error.h"
#include "cli/commands.h"
#include "cli/drawing_window.h"
#include "cli/html_report.h"
#include "cli/output_file.h"

namespace krv {
namespace {

struct HtmlReportOptions {
  std::string name;
  std::string html;
  std::optional<int> last;
};

int RunHtmlReport(const HtmlReportOptions& options, CommandContext& context) {
  const DrawingWindow window = LoadDrawingWindow(context.folder, options.name, options.last);
  WriteOutput(options.html, HtmlReport(window), context);
  return kExitOk;
}

}  // namespace

void AddHtmlReportCommand(CommandLine& line) {
  auto options = std::make_shared<HtmlReportOptions>();
  line.AddSubcommand(
          "report", "One HTML page: the statistics, their test, every chart and the pattern tables")
      .Add("NAME", options->name, "The database", Need::kRequired)
      .Add("--html", options->html, "The HTML file to write; - for standard output",
           Need::kRequired)
      .Add("--last", options->last, "Only the last N drawings (default: all)")
      .OnRun([options](CommandContext& c) { return RunHtmlReport(*options, c); });
}

}  // namespace krv
