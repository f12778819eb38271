// The terminal display on a real pseudo-terminal, run in a child process.
#include "platform/terminal_display.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <string>

#include "platform/console.h"
#include "platform/terminal_session.h"

namespace krv {
namespace {

// What the terminal received from the child, until `text` appeared or the
// child ended; empty when nothing came for a long while.
std::string ReadUntil(int master, const std::string& text) {
  std::string got;
  while (got.find(text) == std::string::npos) {
    pollfd fd{master, POLLIN, 0};
    if (poll(&fd, 1, 10000) <= 0) break;
    char buffer[4096];
    const ssize_t n = read(master, buffer, sizeof buffer);
    if (n <= 0) break;
    got.append(buffer, static_cast<size_t>(n));
  }
  return got;
}

// What an 80x25 terminal of type term receives from a child process that
// draws on it with draw, "<end>" last.
std::string DrawOnTerminal(const char* term,
                           const std::function<void(TerminalDisplay&, Console&)>& draw) {
  int master = -1;
  winsize size{25, 80, 0, 0};
  const pid_t pid = forkpty(&master, nullptr, nullptr, &size);
  if (pid < 0) return {};
  if (pid == 0) {
    setenv("TERM", term, 1);
    {
      TerminalSession session;
      TerminalDisplay display(session);
      Console console;
      draw(display, console);
    }
    (void)!write(STDOUT_FILENO, "<end>", 5);
    _exit(0);
  }
  std::string got = ReadUntil(master, "<end>");
  close(master);
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  return got;
}

// The child: the display flushes once, then once more for every byte that
// the parent sends after changing the terminal's size; "end" after the last.
[[noreturn]] void RunDisplay(int flushes) {
  setenv("TERM", "xterm", 1);
  {
    TerminalSession session;
    TerminalDisplay display(session);
    Console console;
    display.Flush(console, std::nullopt);
    for (int i = 1; i < flushes; ++i) {
      char byte;
      ssize_t n;
      do {
        n = read(STDIN_FILENO, &byte, 1);  // the change of size may interrupt it
      } while (n < 0 && errno == EINTR);
      if (n != 1) break;
      display.Flush(console, std::nullopt);
    }
  }
  (void)!write(STDOUT_FILENO, "<end>", 5);
  _exit(0);
}

TEST(TerminalDisplay, TheRequestToEnlargeIsShownAgainAfterEveryChangeOfSize) {
  const winsize sizes[] = {{20, 60, 0, 0}, {10, 40, 0, 0}, {22, 70, 0, 0}};
  int master = -1;
  winsize first = sizes[0];
  const pid_t pid = forkpty(&master, nullptr, nullptr, &first);
  ASSERT_GE(pid, 0);
  if (pid == 0) RunDisplay(3);

  EXPECT_NE(ReadUntil(master, "Please").find("Please"), std::string::npos);
  for (int i = 1; i < 3; ++i) {
    ioctl(master, TIOCSWINSZ, &sizes[i]);
    (void)!write(master, "x", 1);
    const std::string marker = i == 2 ? "<end>" : "Please";
    EXPECT_NE(ReadUntil(master, marker).find("Please"), std::string::npos)
        << "at " << sizes[i].ws_col << "x" << sizes[i].ws_row;
  }
  ReadUntil(master, "<end>");
  close(master);
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// Once told that the terminal cannot be trusted (it changed size, perhaps
// back to the same size, and moved its lines), the display draws the whole
// screen again; otherwise an unchanged console sends nothing.
TEST(TerminalDisplay, AfterForgetTheWholeScreenIsDrawnAgain) {
  const std::string all = DrawOnTerminal("xterm", [](TerminalDisplay& display, Console& console) {
    console.PutCell(12, 40, ScreenCell{'X', 0x1F});
    display.Flush(console, std::nullopt);
    (void)!write(STDOUT_FILENO, "<first>", 7);
    display.Flush(console, std::nullopt);
    (void)!write(STDOUT_FILENO, "<same>", 6);
    display.Forget();
    display.Flush(console, std::nullopt);
  });
  const size_t firstEnd = all.find("<first>");
  const size_t sameEnd = all.find("<same>");
  ASSERT_NE(sameEnd, std::string::npos);
  ASSERT_LT(firstEnd, sameEnd);
  EXPECT_NE(all.substr(0, firstEnd).find("\033[2J"), std::string::npos);
  EXPECT_EQ(sameEnd, firstEnd + 7) << "an unchanged console sends nothing";
  const std::string forgotten = all.substr(sameEnd);
  EXPECT_NE(forgotten.find("\033[2J"), std::string::npos);
  EXPECT_NE(forgotten.find('X'), std::string::npos);
}

// A terminal of 256 colours gets a cell marked with a light background in
// the bright background colour, and an unmarked one in the plain colour.
TEST(TerminalDisplay, ALightBackgroundIsShownAsTheBrightBackgroundColour) {
  const std::string got =
      DrawOnTerminal("xterm-256color", [](TerminalDisplay& display, Console& console) {
        console.PutCell(5, 10, ScreenCell{'L', AttributeOf(15, 4), true});
        console.PutCell(5, 20, ScreenCell{'R', AttributeOf(14, 4)});
        display.Flush(console, std::nullopt);
      });
  const size_t light = got.find('L');
  const size_t plain = got.find('R');
  ASSERT_NE(light, std::string::npos);
  ASSERT_NE(plain, std::string::npos);
  // The parameters of the last attribute sequence before each character.
  auto lastAttributes = [&](size_t end) {
    const size_t csi = got.rfind("\x1b[", end);
    const size_t m = got.find('m', csi);
    if (csi == std::string::npos || m == std::string::npos || m > end) return std::string();
    return ";" + got.substr(csi + 2, m - csi - 2) + ";";
  };
  EXPECT_NE(lastAttributes(light).find(";101;"), std::string::npos) << lastAttributes(light);
  EXPECT_NE(lastAttributes(plain).find(";41;"), std::string::npos) << lastAttributes(plain);
}

}  // namespace
}  // namespace krv
