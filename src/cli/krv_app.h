// The krv command line: global options, the subcommands, exit statuses.
#pragma once

#include <ostream>

namespace krv {

inline constexpr char kKrvVersion[] = "krv (QUORVANE GOLD) 3.0";

// Parses argv, runs the subcommand in the data folder (--data, default the
// current folder) and returns the exit status: 0 success, 1 bad usage, 2
// bad data or a failed write. Results go to out, errors to err as one line
// each. A write to out that fails stops the command with status 2 and
// "standard output: " and the reason (taken from out's DescriptorBuffer,
// when it has one); a pipe whose reader has gone (EPIPE) ends it quietly
// with status 0.
int RunKrv(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace krv
