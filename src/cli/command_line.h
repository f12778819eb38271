// The command line of krv, described without the parser library: krv_app
// makes one CommandLine, every subcommand declares its arguments and options
// on a Subcommand and the work to run when it is chosen. Only
// command_line.cpp knows the parser (CLI11), so a change of a command
// compiles without it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "data/data_folder.h"

namespace krv {

struct CommandContext {
  std::ostream& out;  // results
  std::ostream& err;  // errors, one line each
  DataFolder folder;  // --data, or the current folder
};

// Runs the chosen command; returns the exit status. Failures may also be
// thrown as CommandError.
using CommandRun = std::function<int(CommandContext&)>;

// Whether an argument or option must be given.
enum class Need { kOptional, kRequired };

class CommandLine;

// One subcommand's arguments and options. A name without a leading "-" is
// an argument in the order declared; "--name" is an option.
class Subcommand {
 public:
  Subcommand& Add(std::string_view name, std::string& into, std::string_view help,
                  Need need = Need::kOptional);
  // Every remaining argument, or an option that takes several values.
  Subcommand& Add(std::string_view name, std::vector<std::string>& into, std::string_view help,
                  Need need = Need::kOptional);
  Subcommand& Add(std::string_view name, int& into, std::string_view help,
                  Need need = Need::kOptional);
  Subcommand& Add(std::string_view name, std::optional<int>& into, std::string_view help,
                  Need need = Need::kOptional);
  Subcommand& Add(std::string_view name, std::optional<double>& into, std::string_view help,
                  Need need = Need::kOptional);
  Subcommand& Add(std::string_view name, std::uint64_t& into, std::string_view help,
                  Need need = Need::kOptional);
  // One of the words given.
  Subcommand& AddChoice(std::string_view name, std::string& into,
                        const std::vector<std::string>& words, std::string_view help,
                        Need need = Need::kOptional);
  // An option given once for each value (--numbers-col A --numbers-col B),
  // so that an argument after it stays an argument.
  Subcommand& AddRepeated(std::string_view name, std::vector<std::string>& into,
                          std::string_view help);
  Subcommand& AddFlag(std::string_view name, bool& into, std::string_view help);
  // Two options already declared that cannot be given together.
  Subcommand& Excludes(std::string_view option, std::string_view other);
  // The work to run when this subcommand is chosen.
  Subcommand& OnRun(CommandRun run);

 private:
  friend class CommandLine;
  struct Parser;
  Subcommand(Parser* parser, CommandRun* chosen) : parser_(parser), chosen_(chosen) {}
  Parser* parser_;
  CommandRun* chosen_;
};

class CommandLine {
 public:
  CommandLine(std::string_view name, std::string_view description, std::string_view version);
  ~CommandLine();
  CommandLine(const CommandLine&) = delete;
  CommandLine& operator=(const CommandLine&) = delete;

  // An option of the program itself, before the subcommand (--data DIR).
  void AddGlobal(std::string_view name, std::string& into, std::string_view help);
  Subcommand AddSubcommand(std::string_view name, std::string_view description);

  // Parses the words: the status to end with when the parse itself ends the
  // program (help or the version printed to out: 0; a usage error said in
  // one line on err: 1), or nothing when the chosen subcommand is to run.
  std::optional<int> Parse(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
  // The work of the subcommand chosen by the last Parse.
  const CommandRun& Chosen() const { return chosen_; }

 private:
  struct App;
  std::unique_ptr<App> app_;
  CommandRun chosen_;
};

}  // namespace krv
