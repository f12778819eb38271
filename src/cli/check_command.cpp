// krv check: would these tickets ever have won? Each ticket held against
// the drawings, match level by match level beside what a random ticket
// gives, with the drawings it matched best.
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "analysis/ticket.h"
#include "analysis/ticket_check.h"
#include "cli/command_error.h"
#include "cli/commands.h"
#include "cli/drawing_window.h"
#include "cli/outside_file.h"
#include "cli/text_table.h"

namespace krv {
namespace {

using OrderedJson = nlohmann::ordered_json;

// Ends both text reports; the JSON form goes without it.
constexpr char kNoMemory[] =
    "A ticket that matched often before is no likelier to match the next drawing.";

// Filled by the command line before RunCheck reads it. An empty ticketFile means no file was
// named, and an unset last means all drawings. Tickets may stay empty as long as the file supplies
// some.
struct CheckOptions {
  std::string name;
  std::vector<std::string> tickets;
  std::string ticketFile;
  std::optional<int> last;
  bool json = false;
};

// Turns a failed reading into a usage error that carries the reader's reason. The text where names
// the source, an argument or a file line, so the user can find the ticket to mend. The first bad
// ticket ends the command.
Ticket ReadOrRefuse(std::string_view text, const GameShape& game, const std::string& where) {
  TicketReading read = ReadTicket(text, game);
  if (!read.ticket) throw CommandError(kExitUsage, where, read.reason);
  return std::move(*read.ticket);
}

// The tickets of the arguments, then those of the file: one a line, blank
// lines and "#" comments passed over.
std::vector<Ticket> GatherTickets(const CheckOptions& options, const GameShape& game) {
  std::vector<Ticket> tickets;
  tickets.reserve(options.tickets.size());
  for (const std::string& text : options.tickets) {
    tickets.push_back(ReadOrRefuse(text, game, "ticket " + text));
  }
  if (!options.ticketFile.empty()) {
    // The views cut in the loop point into this string, so it has to live, unchanged, until the
    // loop is done.
    const std::string text = ReadOutsideFile(options.ticketFile);
    size_t start = 0;
    // Blank and comment lines are counted too, so the number in an error message is the line
    // number an editor shows. A newline at the very end starts no further line, because start then
    // equals the size.
    for (int line = 1; start < text.size(); ++line) {
      size_t end = text.find('\n', start);
      // The last line may lack its newline; it then runs to the end of the text.
      if (end == std::string::npos) end = text.size();
      std::string_view content(text.data() + start, end - start);
      // Without a "#" find gives npos, and substr then keeps the whole line. A line such as
      // "03-15-27 # mine" is cut to "03-15-27 " and loses its last blank below.
      content = content.substr(0, content.find('#'));
      // Takes off the "\r" of files with Windows line ends as well as blanks left before a
      // comment. Blanks at the front stay and are passed on to ReadTicket.
      while (!content.empty() &&
             (content.back() == '\r' || content.back() == ' ' || content.back() == '\t')) {
        content.remove_suffix(1);
      }
      if (content.find_first_not_of(" \t") != std::string_view::npos) {
        tickets.push_back(
            ReadOrRefuse(content, game, options.ticketFile + " line " + std::to_string(line)));
      }
      // For a last line without newline this is one past the size, which the loop condition also
      // takes as the end.
      start = end + 1;
    }
  }
  // Tested after both sources, so a file holding nothing but comments is refused like a call
  // without tickets.
  if (tickets.empty()) {
    throw CommandError(kExitUsage, "check", "give at least one ticket or --tickets FILE");
  }
  return tickets;
}

std::string YesNo(bool yes) { return yes ? "yes" : "no"; }

// Takes the list by value so that callers can move it in instead of copying the whole tree. The
// ordered JSON type keeps the keys in the order written here.
void WriteJson(const DrawingWindow& window, OrderedJson tickets, std::ostream& out) {
  const OrderedJson document = {{"database", window.database.entry.name},
                                {"drawings", window.CountedSize()},
                                {"tickets", std::move(tickets)}};
  out << document.dump(2) << "\n";
}

// Expects results[t] to belong to tickets[t]: both vectors have the same order and length. JSON
// returns early, so the heading and the legend never mix with it.
void WriteLotto(const DrawingWindow& window, const std::vector<Ticket>& tickets,
                const std::vector<LottoTicketResult>& results, bool json, std::ostream& out) {
  const GameShape game = window.Shape();
  if (json) {
    // Starting from array() makes a list without entries print as [] and not as null; the inner
    // lists do the same.
    OrderedJson list = OrderedJson::array();
    for (size_t t = 0; t < tickets.size(); ++t) {
      OrderedJson levels = OrderedJson::array();
      for (const MatchLevel& level : results[t].levels) {
        // The withBonus key is written for games without a bonus ball too, as null, so that a
        // reader of the JSON meets the same keys for either sort of game.
        levels.push_back({{"main", level.main},
                          {"count", level.count},
                          {"withBonus", game.bonusBall ? OrderedJson(level.withBonus) : nullptr},
                          {"expected", level.expected}});
      }
      OrderedJson best = OrderedJson::array();
      for (const TicketMatch& match : results[t].best) {
        best.push_back(
            {{"date", window.DateOf(match.drawing)}, {"main", match.main}, {"bonus", match.bonus}});
      }
      list.push_back({{"numbers", tickets[t].numbers},
                      {"bonus", tickets[t].bonus ? OrderedJson(*tickets[t].bonus) : nullptr},
                      {"levels", std::move(levels)},
                      {"best", std::move(best)}});
    }
    WriteJson(window, std::move(list), out);
    return;
  }
  out << window.Heading() << "\n";
  for (size_t t = 0; t < tickets.size(); ++t) {
    out << "\nTicket " << TicketText(tickets[t], game) << "\n";
    std::vector<std::string> headers{"MAIN MATCHED", "DRAWINGS", "EXPECTED"};
    // Position 2 lies between DRAWINGS and EXPECTED. The rows below add their bonus cell at the
    // same place, after the count, and the two must change together.
    if (game.bonusBall) headers.insert(headers.begin() + 2, "WITH BONUS");
    TextTable levels(headers, headers);
    for (const MatchLevel& level : results[t].levels) {
      std::vector<TableCell> row{TableCell::Int(level.main), TableCell::Int(level.count)};
      if (game.bonusBall) row.push_back(TableCell::Int(level.withBonus));
      row.push_back(TableCell::Real(level.expected, 4));
      levels.AddRow(std::move(row));
    }
    out << levels.Text();
    if (results[t].best.empty()) {
      out << "No drawing matched any of its numbers.\n";
      continue;
    }
    // Nothing is sorted here: the rows come out as CheckLottoTickets listed them, so this sentence
    // has to agree with its order.
    out << "Best matches, most numbers first, then the latest:\n";
    std::vector<std::string> bestHeaders{"DATE", "MAIN MATCHED"};
    if (game.bonusBall) bestHeaders.push_back("BONUS");
    TextTable best(bestHeaders, bestHeaders);
    for (const TicketMatch& match : results[t].best) {
      std::vector<TableCell> row{TableCell::Text(window.DateOf(match.drawing)),
                                 TableCell::Int(match.main)};
      if (game.bonusBall) row.push_back(TableCell::Text(YesNo(match.bonus)));
      best.AddRow(std::move(row));
    }
    out << best.Text();
  }
  out << "\nEXPECTED is the number of drawings a fair game gives at each level.";
  if (game.bonusBall) {
    out << " The range of the bonus ball is not stored, so its matches stand without one.";
  }
  out << "\n" << kNoMemory << "\n";
}

// Pairs results with tickets by index, as WriteLotto does. The straight and box counts overlap and
// must not be added up: for ticket 347 a drawing 347 belongs to both, a drawing 734 to box alone.
void WriteDigits(const DrawingWindow& window, const std::vector<Ticket>& tickets,
                 const std::vector<DigitTicketResult>& results, bool json, std::ostream& out) {
  const GameShape game = window.Shape();
  if (json) {
    OrderedJson list = OrderedJson::array();
    for (size_t t = 0; t < tickets.size(); ++t) {
      const DigitTicketResult& r = results[t];
      OrderedJson hits = OrderedJson::array();
      for (const DigitHit& hit : r.hits) {
        hits.push_back({{"date", window.DateOf(hit.drawing)}, {"straight", hit.straight}});
      }
      list.push_back({{"numbers", tickets[t].numbers},
                      {"straight", r.straight},
                      {"box", r.box},
                      {"expectedStraight", r.expectedStraight},
                      {"expectedBox", r.expectedBox},
                      {"hits", std::move(hits)}});
    }
    WriteJson(window, std::move(list), out);
    return;
  }
  out << window.Heading() << "\n";
  for (size_t t = 0; t < tickets.size(); ++t) {
    const DigitTicketResult& r = results[t];
    out << "\nTicket " << TicketText(tickets[t], game) << "\n";
    TextTable table({"HIT", "DRAWINGS", "EXPECTED"}, {"hit", "count", "expected"});
    table.AddRow({TableCell::Text("straight"), TableCell::Int(r.straight),
                  TableCell::Real(r.expectedStraight, 4)});
    table.AddRow(
        {TableCell::Text("box"), TableCell::Int(r.box), TableCell::Real(r.expectedBox, 4)});
    out << table.Text();
    if (r.hits.empty()) {
      out << "No drawing held these digits.\n";
      continue;
    }
    out << "Latest hits:\n";
    TextTable hits({"DATE", "STRAIGHT"}, {"date", "straight"});
    // A "no" under STRAIGHT marks a hit in another order, one that counts as box only.
    for (const DigitHit& hit : r.hits) {
      hits.AddRow(
          {TableCell::Text(window.DateOf(hit.drawing)), TableCell::Text(YesNo(hit.straight))});
    }
    out << hits.Text();
  }
  out << "\nStraight: the same digits in the same order; box: the same digits in any order, "
         "straight hits included. EXPECTED is the number of hits fair drawings give.\n"
      << kNoMemory << "\n";
}

// The order matters: the window gives the shape of the game, the shape decides how tickets are
// read, and the tickets are read before a writer gets the output. A refused ticket therefore
// leaves no half-written report. The exit code is kExitOk even when no ticket matched anything.
int RunCheck(const CheckOptions& options, CommandContext& context) {
  const DrawingWindow window = LoadDrawingWindow(context.folder, options.name, options.last);
  const GameShape game = window.Shape();
  const std::vector<Ticket> tickets = GatherTickets(options, game);
  // The two kinds of game have result types of their own, so each has its own check and its own
  // writer.
  if (game.digitGame) {
    WriteDigits(window, tickets, CheckDigitTickets(game, window.Counted(), tickets), options.json,
                context.out);
  } else {
    WriteLotto(window, tickets, CheckLottoTickets(game, window.Counted(), tickets), options.json,
               context.out);
  }
  return kExitOk;
}

}  // namespace

// The options are bound to the parser here but read only when the command runs, after this
// function has returned. The handler's copy of the shared pointer keeps them alive until then.
// TICKET is not marked as required because --tickets may stand in for it; GatherTickets refuses a
// call with neither.
void AddCheckCommand(CommandLine& line) {
  auto options = std::make_shared<CheckOptions>();
  line.AddSubcommand("check",
                     "Tickets held against the drawings, beside what a random ticket matches")
      .Add("NAME", options->name, "The database", Need::kRequired)
      .Add("TICKET", options->tickets,
           "A ticket: numbers separated by -, , or blanks (03-15-27-44-61), the bonus "
           "ball after + (03-15-27-44-61+09); digits as 347 or 3-4-7")
      .Add("--tickets", options->ticketFile,
           "A file of tickets, one a line, # comments (- for standard input)")
      .Add("--last", options->last, "Only the last N drawings (default: all)")
      .AddFlag("--json", options->json, "Write the results as JSON")
      .OnRun([options](CommandContext& c) { return RunCheck(*options, c); });
}

}  // namespace krv
