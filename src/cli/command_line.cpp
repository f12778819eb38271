#include "cli/command_line.h"

#include <CLI/CLI.hpp>

#include "cli/command_error.h"
#include "cli/shown_text.h"

namespace krv {

struct Subcommand::Parser {
  CLI::App* app;
};

struct CommandLine::App {
  App(std::string_view name, std::string_view description)
      : root(std::string(description), std::string(name)) {}
  CLI::App root;
  // The parsers of the subcommands, kept while the command line lives.
  std::vector<std::unique_ptr<Subcommand::Parser>> parsers;
};

namespace {

CLI::Option* Required(CLI::Option* option, Need need) {
  if (need == Need::kRequired) option->required();
  return option;
}

// The first word of the command line that is no option of the program
// itself: the subcommand asked for (empty when there is none). Options of
// the program that take a value are the ones named in withValue.
std::string SubcommandWord(int argc, const char* const* argv, const CLI::App& root) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view word = argv[i];
    if (!word.starts_with("-")) return std::string(word);
    const CLI::Option* option = root.get_option_no_throw(std::string(word));
    if (option != nullptr && option->get_type_size() > 0) ++i;
  }
  return {};
}

// The one line of a command line that cannot be used, pointing to the help
// of the subcommand it asked for.
int UsageError(const CLI::App& root, const CLI::ParseError& e, int argc, const char* const* argv,
               std::ostream& err) {
  const std::string word = SubcommandWord(argc, argv, root);
  bool known = false;
  for (const CLI::App* sub : root.get_subcommands([](const CLI::App*) { return true; })) {
    known = known || sub->get_name() == word;
  }
  const std::string& program = root.get_name();
  if (!word.empty() && !known) {
    err << program << ": no subcommand named \"" << ShownName(word) << "\" (" << program
        << " --help lists them)\n";
  } else {
    err << program << ": " << VisibleText(e.what()) << " (" << program << " "
        << (known ? word + " " : "") << "--help tells the usage)\n";
  }
  return kExitUsage;
}

}  // namespace

Subcommand& Subcommand::Add(std::string_view name, std::string& into, std::string_view help,
                            Need need) {
  Required(parser_->app->add_option(std::string(name), into, std::string(help)), need);
  return *this;
}

Subcommand& Subcommand::Add(std::string_view name, std::vector<std::string>& into,
                            std::string_view help, Need need) {
  Required(parser_->app->add_option(std::string(name), into, std::string(help)), need);
  return *this;
}

Subcommand& Subcommand::Add(std::string_view name, int& into, std::string_view help, Need need) {
  Required(parser_->app->add_option(std::string(name), into, std::string(help)), need);
  return *this;
}

Subcommand& Subcommand::Add(std::string_view name, std::optional<int>& into, std::string_view help,
                            Need need) {
  Required(parser_->app->add_option(std::string(name), into, std::string(help)), need);
  return *this;
}

Subcommand& Subcommand::Add(std::string_view name, std::optional<double>& into,
                            std::string_view help, Need need) {
  Required(parser_->app->add_option(std::string(name), into, std::string(help)), need);
  return *this;
}

Subcommand& Subcommand::Add(std::string_view name, std::uint64_t& into, std::string_view help,
                            Need need) {
  Required(parser_->app->add_option(std::string(name), into, std::string(help)), need);
  return *this;
}

Subcommand& Subcommand::AddChoice(std::string_view name, std::string& into,
                                  const std::vector<std::string>& words, std::string_view help,
                                  Need need) {
  Required(parser_->app->add_option(std::string(name), into, std::string(help)), need)
      ->check(CLI::IsMember(words));
  return *this;
}

Subcommand& Subcommand::AddRepeated(std::string_view name, std::vector<std::string>& into,
                                    std::string_view help) {
  parser_->app->add_option(std::string(name), into, std::string(help))
      ->expected(1)
      ->allow_extra_args(false)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  return *this;
}

Subcommand& Subcommand::AddFlag(std::string_view name, bool& into, std::string_view help) {
  parser_->app->add_flag(std::string(name), into, std::string(help));
  return *this;
}

Subcommand& Subcommand::Excludes(std::string_view option, std::string_view other) {
  CLI::Option* first = parser_->app->get_option(std::string(option));
  CLI::Option* second = parser_->app->get_option(std::string(other));
  first->excludes(second);
  return *this;
}

Subcommand& Subcommand::OnRun(CommandRun run) {
  CommandRun* chosen = chosen_;
  parser_->app->callback([chosen, run = std::move(run)] { *chosen = run; });
  return *this;
}

CommandLine::CommandLine(std::string_view name, std::string_view description,
                         std::string_view version)
    : app_(std::make_unique<App>(name, description)) {
  app_->root.set_version_flag("--version", std::string(version));
  app_->root.require_subcommand(1);
  app_->root.fallthrough();
}

CommandLine::~CommandLine() = default;

void CommandLine::AddGlobal(std::string_view name, std::string& into, std::string_view help) {
  app_->root.add_option(std::string(name), into, std::string(help));
}

Subcommand CommandLine::AddSubcommand(std::string_view name, std::string_view description) {
  CLI::App* sub = app_->root.add_subcommand(std::string(name), std::string(description));
  app_->parsers.push_back(std::make_unique<Subcommand::Parser>(Subcommand::Parser{sub}));
  return Subcommand(app_->parsers.back().get(), &chosen_);
}

std::optional<int> CommandLine::Parse(int argc, const char* const* argv, std::ostream& out,
                                      std::ostream& err) {
  chosen_ = nullptr;
  try {
    app_->root.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    if (e.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) {
      return app_->root.exit(e, out, err);
    }
    return UsageError(app_->root, e, argc, argv, err);
  }
  return std::nullopt;
}

}  // namespace krv
