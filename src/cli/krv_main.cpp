// krv: the command-line tool beside KRV30.
#include <unistd.h>

#include <csignal>
#include <iostream>
#include <ostream>

#include "cli/descriptor_output.h"
#include "cli/krv_app.h"

int main(int argc, char** argv) {
  // A closed pipe is seen as EPIPE from write and ends the command quietly
  // (see RunKrv) instead of killing it halfway through a change.
  std::signal(SIGPIPE, SIG_IGN);
  std::ios::sync_with_stdio(false);
  krv::DescriptorBuffer standardOutput(STDOUT_FILENO);
  std::ostream out(&standardOutput);
  return krv::RunKrv(argc, argv, out, std::cerr);
}
