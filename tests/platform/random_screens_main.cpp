// Draws the random screens of a seed on the terminal, one step for every
// byte that arrives on standard input, so that a test can compare each with
// what the terminal shows (tmux capture-pane). Arguments: SEED.
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "platform/terminal_display.h"
#include "platform/terminal_session.h"
#include "support/random_screens.h"

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  krv::TerminalSession session;
  krv::TerminalDisplay display(session);
  krv::Console console;
  krv::test::RandomScreens screens(static_cast<unsigned>(std::strtoul(argv[1], nullptr, 10)));
  display.Flush(console, screens.Pointer());
  for (;;) {
    char byte = 0;
    const ssize_t n = read(STDIN_FILENO, &byte, 1);
    if (n < 0 && errno == EINTR) continue;
    if (n != 1 || byte == 'q') break;
    screens.Step(console);
    display.Flush(console, screens.Pointer());
  }
  return 0;
}
