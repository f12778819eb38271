// Feeds the real program random and mutated terminal input through a
// pseudo-terminal for a bounded time: keys, escape sequences, SGR and X10
// mouse reports, UTF-8 fragments, NUL and other control bytes, and changes
// of the window size. Fails when the program dies of a signal, ends with a
// status other than 0, stops, or leaves its input unread for too long (a
// hang). A program that ends normally (through its Exit menu) is started
// again. At the end the program is killed with SIGKILL. The terminal has
// no signal or flow-control characters, so that no byte stops the program
// while it is not in raw mode.
//
//   krv_pty_fuzz SECONDS SEED PROGRAM [ARGUMENT...]
//
// The bytes '/' and '.' are never sent, so that a folder the program is
// asked to copy to or from can only be one inside its current folder.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kHangSeconds = 10;

struct Child {
  pid_t pid = -1;
  int master = -1;
  int slave = -1;  // kept open here to see how much input waits unread
};

bool SetSize(int fd, int rows, int cols) {
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(cols);
  return ioctl(fd, TIOCSWINSZ, &size) == 0;
}

Child Start(char** argv) {
  Child child;
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  if (openpty(&child.master, &child.slave, nullptr, nullptr, &size) != 0) {
    std::perror("openpty");
    std::exit(2);
  }
  // No byte may stop or signal the program while the terminal is not in
  // its raw mode (before it sets the terminal up, while a shell runs): the
  // signal and flow-control characters are switched off.
  termios modes{};
  if (tcgetattr(child.slave, &modes) == 0) {
    modes.c_cc[VINTR] = _POSIX_VDISABLE;
    modes.c_cc[VQUIT] = _POSIX_VDISABLE;
    modes.c_cc[VSUSP] = _POSIX_VDISABLE;
    modes.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF);
    tcsetattr(child.slave, TCSANOW, &modes);
  }
  child.pid = fork();
  if (child.pid == 0) {
    setsid();
    ioctl(child.slave, TIOCSCTTY, 0);
    dup2(child.slave, 0);
    dup2(child.slave, 1);
    dup2(child.slave, 2);
    if (child.slave > 2) close(child.slave);
    close(child.master);
    execv(argv[0], argv);
    _exit(127);
  }
  fcntl(child.master, F_SETFL, fcntl(child.master, F_GETFL) | O_NONBLOCK);
  return child;
}

void Close(Child& child) {
  if (child.master >= 0) close(child.master);
  if (child.slave >= 0) close(child.slave);
  child = Child{};
}

class Gestures {
 public:
  explicit Gestures(unsigned seed) : random_(seed) {}

  int Below(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }

  // The bytes of one gesture of the user (or of a confused terminal).
  std::string Next() {
    std::string bytes;
    const int kind = Below(100);
    if (kind < 15) {
      bytes = MenuCommand();
    } else if (kind < 35) {
      bytes = Key();
    } else if (kind < 50) {
      for (int n = 1 + Below(8); n > 0; --n) bytes += static_cast<char>(32 + Below(95));
    } else if (kind < 58) {
      for (int n = 1 + Below(12); n > 0; --n) bytes += static_cast<char>('0' + Below(10));
    } else if (kind < 72) {
      bytes = SgrMouse();
    } else if (kind < 76) {
      bytes = "\x1b[M";
      for (int i = 0; i < 3; ++i) bytes += static_cast<char>(Below(256));
    } else if (kind < 83) {
      bytes = Utf8();
    } else if (kind < 88) {
      for (int n = 1 + Below(4); n > 0; --n) bytes += static_cast<char>(Below(32));
    } else if (kind < 96) {
      bytes = Mutated(Below(2) == 0 ? Key() : SgrMouse());
    } else {
      for (int n = 16 + Below(48); n > 0; --n) bytes += static_cast<char>(Below(256));
    }
    for (char& c : bytes)
      if (c == '/' || c == '.') c = 'x';
    return bytes;
  }

  // How long to wait before the next gesture: mostly at once, sometimes long
  // enough for a lone Esc to count as a key.
  int PauseMs() {
    const int kind = Below(10);
    if (kind < 6) return Below(5);
    if (kind < 9) return Below(30);
    return 50 + Below(120);
  }

 private:
  std::string MenuCommand() {
    static const char* const kMenus[] = {"f", "a", "r", "o", "e"};
    static const char kItems[] = "scdavnbreaqtboshpgx";
    std::string bytes = std::string("\x1b") + kMenus[Below(5)];
    bytes += kItems[Below(sizeof kItems - 1)];
    return bytes;
  }

  std::string Key() {
    static const char* const kKeys[] = {
        "\r",        "\x1b",    "\x7f",    "\b",       "\t",        "\x1b[A",    "\x1b[B",
        "\x1b[C",    "\x1b[D",  "\x1bOA",  "\x1bOB",   "\x1b[H",    "\x1b[F",    "\x1b[5~",
        "\x1b[6~",   "\x1b[2~", "\x1b[3~", "\x1bOP",   "\x1bOQ",    "\x1b[15~",  "\x1b[21~",
        "\x1b[1;3A", "\x1b[Z",  " ",       "\x1b\x1b", "\x1b[200~", "\x1b[201~", "\x1b[I",
        "\x1b[O",    "\x03",    "\x1a",    "\x1c"};
    constexpr int kCount = sizeof kKeys / sizeof kKeys[0];
    if (Below(8) == 0) return std::string("\x1b") + static_cast<char>('a' + Below(26));
    return kKeys[Below(kCount)];
  }

  std::string SgrMouse() {
    static const int kButtons[] = {0, 1, 2, 32, 34, 35, 64, 65, 8, 16, 3};
    const int button = kButtons[Below(sizeof kButtons / sizeof kButtons[0])];
    const bool onScreen = Below(10) != 0;
    const int col = onScreen ? 1 + Below(80) : Below(400);
    const int row = onScreen ? 1 + Below(25) : Below(400);
    const char end = Below(2) == 0 ? 'M' : 'm';
    return "\x1b[<" + std::to_string(button) + ";" + std::to_string(col) + ";" +
           std::to_string(row) + end;
  }

  std::string Utf8() {
    // Whole characters, then cut ones and forms no decoder may take.
    static const char* const kWhole[] = {"é", "ü", "€", "☺", "═", "█", "𝄞"};
    static const char* const kBroken[] = {"\xe2\x94",     "\xc3",     "\xf0\x9f",
                                          "\xed\xa0\x80", "\xc0\xaf", "\xff\xfe"};
    static const std::vector<const char*> kTexts = [] {
      std::vector<const char*> all(std::begin(kWhole), std::end(kWhole));
      all.insert(all.end(), std::begin(kBroken), std::end(kBroken));
      return all;
    }();
    std::string bytes;
    for (int n = 1 + Below(3); n > 0; --n)
      bytes += kTexts[static_cast<size_t>(Below(static_cast<int>(kTexts.size())))];
    return bytes;
  }

  std::string Mutated(std::string bytes) {
    if (bytes.empty()) return bytes;
    const size_t at = static_cast<size_t>(Below(static_cast<int>(bytes.size())));
    switch (Below(4)) {
      case 0:
        bytes[at] = static_cast<char>(Below(256));
        break;
      case 1:
        bytes.insert(at, 1, static_cast<char>(Below(256)));
        break;
      case 2:
        bytes.erase(at, 1);
        break;
      default:
        bytes.resize(at);
        break;
    }
    return bytes;
  }

  std::mt19937 random_;
};

// Reads and drops what the program has written, so it never blocks on output.
void Drain(int master) {
  char buffer[65536];
  while (read(master, buffer, sizeof buffer) > 0) {
  }
}

int Unread(int slave) {
  int waiting = 0;
  return ioctl(slave, FIONREAD, &waiting) == 0 ? waiting : 0;
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s SECONDS SEED PROGRAM [ARGUMENT...]\n", argv[0]);
    return 2;
  }
  const double seconds = std::strtod(argv[1], nullptr);
  const unsigned seed = static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10));
  char** program = argv + 3;
  signal(SIGPIPE, SIG_IGN);

  Gestures gestures(seed);
  const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                   std::chrono::duration<double>(seconds));
  Child child = Start(program);
  long long sent = 0;
  int starts = 1;
  int gestureCount = 0;
  bool resized = false;
  Clock::time_point unreadSince{};
  std::string pending;
  auto fail = [&](const std::string& why) {
    std::fprintf(stderr, "pty fuzz (seed %u, after %d gestures): %s\n", seed, gestureCount,
                 why.c_str());
    if (child.pid > 0) kill(child.pid, SIGKILL);
    return 1;
  };

  while (Clock::now() < end) {
    Drain(child.master);
    int status = 0;
    const pid_t done = waitpid(child.pid, &status, WNOHANG | WUNTRACED);
    if (done == child.pid) {
      if (WIFSIGNALED(status)) return fail("killed by signal " + std::to_string(WTERMSIG(status)));
      if (WIFSTOPPED(status)) return fail("stopped by signal " + std::to_string(WSTOPSIG(status)));
      if (WEXITSTATUS(status) != 0)
        return fail("ended with status " + std::to_string(WEXITSTATUS(status)));
      // Left through the Exit menu: start again.
      Close(child);
      child = Start(program);
      ++starts;
      pending.clear();
      unreadSince = {};
      continue;
    }

    // Input left unread for long: the program no longer takes it in.
    if (Unread(child.slave) > 0) {
      if (unreadSince == Clock::time_point{}) unreadSince = Clock::now();
      if (Seconds(Clock::now() - unreadSince) > kHangSeconds) return fail("input unread: a hang");
    } else {
      unreadSince = {};
    }

    if (pending.empty()) {
      pending = gestures.Next();
      ++gestureCount;
      if (gestures.Below(200) == 0) {
        // A window of another size for a while, then 80x25 again.
        resized = !resized;
        if (resized) {
          SetSize(child.master, 5 + gestures.Below(60), 20 + gestures.Below(180));
        } else {
          SetSize(child.master, 25, 80);
        }
      }
    }
    const ssize_t n = write(child.master, pending.data(), pending.size());
    if (n > 0) {
      sent += n;
      pending.erase(0, static_cast<size_t>(n));
    }
    pollfd out{child.master, POLLIN, 0};
    poll(&out, 1, pending.empty() ? gestures.PauseMs() : 10);
  }

  // The last input must still be taken in.
  SetSize(child.master, 25, 80);
  const Clock::time_point settle = Clock::now();
  while (Unread(child.slave) > 0) {
    Drain(child.master);
    if (Seconds(Clock::now() - settle) > kHangSeconds)
      return fail("input unread at the end: a hang");
    int status = 0;
    if (waitpid(child.pid, &status, WNOHANG) == child.pid) {
      if (WIFSIGNALED(status)) return fail("killed by signal " + std::to_string(WTERMSIG(status)));
      child.pid = -1;
      break;
    }
    usleep(20000);
  }
  if (child.pid > 0) {
    kill(child.pid, SIGKILL);
    waitpid(child.pid, nullptr, 0);
  }
  Close(child);
  std::printf("pty fuzz: %.0f s, seed %u, %d gestures, %lld bytes, %d starts\n", seconds, seed,
              gestureCount, sent, starts);
  return 0;
}
