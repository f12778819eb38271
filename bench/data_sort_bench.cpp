// Times putting a 100,000-line drawing file in order (read, sort, rewrite
// crash-safely, as OrderDrawingFile does) beside `LC_ALL=C sort` of the same
// file, in the current folder. Two drawings share each date, as a midday
// and an evening draw do, so that the sort meets lines that agree in their
// first bytes.
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "data/data_folder.h"
#include "data/files.h"
#include "data/folder_lock.h"
#include "data/game_type.h"
#include "figures.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kLines = 100000;
constexpr int kRounds = 7;

std::string MakeUnsortedFile() {
  std::mt19937 random(1997);
  std::string text;
  std::string date;
  for (int i = 0; i < kLines; ++i) {
    std::vector<int> numbers;
    while (numbers.size() < 6) {
      const int n = 1 + static_cast<int>(random() % 49);
      if (std::find(numbers.begin(), numbers.end(), n) == numbers.end()) numbers.push_back(n);
    }
    std::sort(numbers.begin(), numbers.end());
    // Every even line opens a date, the odd line after it shares it.
    if (i % 2 == 0) date = std::to_string(19510101 + random() % 990000);
    const krv::Drawing drawing{date, krv::FormatNumbers(krv::GameType::Lotto6, numbers)};
    krv::AppendDrawingLine(text, drawing);
  }
  return text;
}

void WriteFile(const char* name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary | std::ios::trunc) << bytes;
}

std::string FileBytes(const char* name) {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

double Milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// Runs LC_ALL=C sort on the file and returns how long it took.
Clock::duration TimeSystemSort() {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    if (std::string_view(*e).substr(0, 3) != "LC_" && std::string_view(*e).substr(0, 5) != "LANG=")
      env.emplace_back(*e);
  }
  env.emplace_back("LC_ALL=C");
  std::vector<char*> envp;
  envp.reserve(env.size() + 1);
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  char sortName[] = "sort";
  char input[] = "SORTIN.KRV";
  char dashO[] = "-o";
  char output[] = "SORTOUT.KRV";
  char* argv[] = {sortName, input, dashO, output, nullptr};
  const Clock::time_point start = Clock::now();
  pid_t pid;
  if (posix_spawnp(&pid, "sort", nullptr, nullptr, argv, envp.data()) != 0) return {};
  int status = 0;
  waitpid(pid, &status, 0);
  return Clock::now() - start;
}

}  // namespace

int main() {
  const std::string unsorted = MakeUnsortedFile();
  WriteFile("SORTIN.KRV", unsorted);
  krv::DataFolder folder;
  if (!krv::DataFolder::Open(".", folder).ok()) {
    std::fprintf(stderr, "the current folder cannot be opened\n");
    return 1;
  }
  std::vector<double> ours;
  std::vector<double> theirs;
  for (int round = 0; round < kRounds; ++round) {
    WriteFile("BENCH.KRV", unsorted);
    // Timed as the closing step of the drawing entry runs it: the folder's
    // lock taken, the file put in order.
    const Clock::time_point start = Clock::now();
    std::optional<krv::FolderLock> lock;
    if (!krv::FolderLock::Take(folder, {}, lock).ok() ||
        !krv::OrderDrawingFile(*lock, "BENCH", true).ok()) {
      std::fprintf(stderr, "OrderDrawingFile failed\n");
      return 1;
    }
    lock.reset();
    ours.push_back(Milliseconds(Clock::now() - start));
    theirs.push_back(Milliseconds(TimeSystemSort()));
  }
  const bool same = FileBytes("BENCH.KRV") == FileBytes("SORTOUT.KRV");
  std::fprintf(stderr, "%d lines, %zu bytes, %d rounds; same bytes as sort's output: %s\n", kLines,
               unsorted.size(), kRounds, same ? "yes" : "NO");
  const char* reference = "LC_ALL=C sort -o of the same file (no fsync)";
  bench::PrintFigure(reference, bench::Summarise(theirs), "ms", "");
  bench::PrintFigure("read + sort + crash-safe rewrite of 100,000 drawings (fsync included)",
                     bench::Summarise(ours), "ms", std::string("< ") + reference);
  return same ? 0 : 1;
}
