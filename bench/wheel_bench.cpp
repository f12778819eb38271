// Times krv wheel as a user meets it: for each case of the table below,
// the real program started afresh with --seconds 20, and the size of the
// wheel it prints beside the best known size (the public tables of
// coverings and lotto designs) and Schonheim's lower bound; then the
// brute-force check of that wheel in-process, five rounds, on the threads
// krv uses.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "analysis/wheel_check.h"
#include "analysis/wheel_shape.h"
#include "figures.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Case {
  krv::WheelShape shape;
  int bestKnown;  // 0: none known
};

constexpr Case kCases[] = {
    {{13, 3, {2, 2}}, 26}, {{8, 4, {3, 3}}, 14}, {{10, 4, {3, 3}}, 30},  {{21, 5, {2, 2}}, 21},
    {{22, 6, {3, 3}}, 77}, {{12, 6, {3, 4}}, 0}, {{49, 6, {3, 6}}, 163},
};
constexpr char kSeconds[] = "20";
constexpr int kCheckRounds = 5;

std::string Name(const Case& c) {
  return std::to_string(c.shape.numbers) + " numbers, " + std::to_string(c.shape.pick) +
         " a ticket, " + std::to_string(c.shape.guarantee.match) + " if " +
         std::to_string(c.shape.guarantee.drawn);
}

// Runs krv with the arguments, its standard output to the file; the exit
// status, or -1 when it could not be started.
int RunKrv(const std::string& krv, const std::vector<std::string>& args, const char* output) {
  std::vector<std::string> words{krv};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, output, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid;
  const int started = posix_spawn(&pid, krv.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The wheel krv wheel --json printed: its tickets, numbered from 0, and its
// "verified" value as printed.
struct PrintedWheel {
  std::vector<krv::Ticket> tickets;
  std::string verified;
};

// Reads the wheel from the file krv printed it to; nothing, with the reason,
// when the file is not such JSON.
std::optional<PrintedWheel> ReadPrintedWheel(const char* path, std::string& reason) {
  try {
    std::ifstream in(path);
    const nlohmann::json json = nlohmann::json::parse(in);
    PrintedWheel wheel;
    for (const auto& row : json.at("tickets")) {
      krv::Ticket t;
      for (int n : row) t.push_back(n - 1);
      wheel.tickets.push_back(std::move(t));
    }
    wheel.verified = json.at("verified").dump();
    return wheel;
  } catch (const nlohmann::json::exception& e) {
    reason = e.what();
    return std::nullopt;
  }
}

}  // namespace

int main() {
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
  const std::string krv = (self.parent_path().parent_path() / "krv").string();
  const int threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
  for (const Case& c : kCases) {
    const std::string name = Name(c);
    const krv::WheelShape& s = c.shape;
    std::vector<std::string> args{"wheel"};
    for (int n = 1; n <= s.numbers; ++n) args.push_back(std::to_string(n));
    args.insert(args.end(),
                {"--pick", std::to_string(s.pick), "--guarantee",
                 std::to_string(s.guarantee.match) + "if" + std::to_string(s.guarantee.drawn),
                 "--seconds", kSeconds, "--json"});
    const Clock::time_point start = Clock::now();
    const int status = RunKrv(krv, args, "wheel.json");
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (status != 0) {
      bench::PrintMissing(name, "krv wheel failed with status " + std::to_string(status));
      continue;
    }
    std::string reason;
    const std::optional<PrintedWheel> printed = ReadPrintedWheel("wheel.json", reason);
    if (!printed) {
      bench::PrintMissing(name, "krv wheel printed no wheel: " + reason);
      continue;
    }
    const std::vector<krv::Ticket>& tickets = printed->tickets;
    std::fprintf(stderr, "%s: %zu tickets, verified %s, %.0f ms\n", name.c_str(), tickets.size(),
                 printed->verified.c_str(), ms);
    const double size = static_cast<double>(tickets.size());
    if (c.bestKnown > 0) {
      bench::PrintFigure(
          name + ": tickets in 20 s (best known " + std::to_string(c.bestKnown) + ")", {size, size},
          "tickets", "< " + std::to_string(c.bestKnown + 1));
      const double above = 100.0 * (size - c.bestKnown) / c.bestKnown;
      bench::PrintFigure(name + ": above the best known", {above, above}, "%", "< 10.01");
    } else {
      bench::PrintFigure(name + ": tickets in 20 s (no best size known)", {size, size}, "tickets",
                         "");
    }
    if (const std::optional<uint64_t> bound = krv::SchonheimBound(s)) {
      const double b = static_cast<double>(*bound);
      bench::PrintFigure(name + ": lower bound (Schönheim)", {b, b}, "tickets", "");
    }
    bench::PrintFigure(name + ": the whole krv wheel command, started afresh", {ms, ms}, "ms", "");
    bool holds = true;
    const std::vector<double> checks = bench::TimeRounds(
        kCheckRounds, [&] { holds = krv::CheckWheel(s, tickets, threads).holds && holds; });
    if (!holds) {
      bench::PrintMissing(name + ": brute-force check", "the printed wheel failed the check");
      continue;
    }
    bench::PrintFigure(
        name + ": brute-force check of every " + std::to_string(s.guarantee.drawn) + "-set",
        bench::Summarise(checks), "ms", "< 10000");
  }
  return 0;
}
