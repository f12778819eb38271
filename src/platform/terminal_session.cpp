#include "platform/terminal_session.h"

#include <curses.h>
#include <langinfo.h>
#include <term.h>
#include <unistd.h>

#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/kitty_keyboard.h"

namespace krv {

namespace {

constexpr char kMouseOn[] = "\033[?1003h\033[?1006h";
constexpr char kMouseOff[] = "\033[?1003l\033[?1006l";

TerminalSession* g_session = nullptr;

void WriteAll(const char* text) {
  size_t left = std::strlen(text);
  while (left > 0) {
    const ssize_t n = write(STDOUT_FILENO, text, left);
    if (n <= 0) return;
    text += n;
    left -= static_cast<size_t>(n);
  }
}

// Restores the terminal, then lets the signal do what it would have done.
// endwin is not formally async-signal-safe, but a terminal left in raw mode
// with mouse reporting on is worse than the small risk.
void OnFatalSignal(int sig) {
  if (g_session) g_session->Restore();
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

void RestoreAtExit() {
  if (g_session) g_session->Restore();
}

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

void InstallHandlers() {
  struct sigaction action {};
  action.sa_handler = OnFatalSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND;
  for (int sig : kSignals) sigaction(sig, &action, nullptr);
}

void UseUtf8Locale() {
  std::setlocale(LC_ALL, "");
  // The box drawing and block glyphs need a UTF-8 character set; a bare "C"
  // locale would turn them into question marks.
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

// ncurses switches to the alternate screen (smcup) while it starts and back
// (rmcup) when it ends, which wipes the program's last screen. Blank both
// capabilities in place, so that neither endwin nor a refresh after it
// switches, and leave the alternate screen at once. The switch back must
// follow ncurses's own buffered output (where the smcup waits), hence the
// refresh before it.
void StayOnNormalScreen() {
  char* enter = tigetstr("smcup");
  char* leave = tigetstr("rmcup");
  std::string back;
  if (leave != nullptr && leave != reinterpret_cast<char*>(-1)) {
    back = leave;
    leave[0] = '\0';
  }
  if (enter != nullptr && enter != reinterpret_cast<char*>(-1)) enter[0] = '\0';
  refresh();
  if (!back.empty()) WriteAll(back.c_str());
  clearok(curscr, TRUE);
}

}  // namespace

TerminalSession::TerminalSession() {
  UseUtf8Locale();
  if (g_session == nullptr) {
    g_session = this;
    std::atexit(RestoreAtExit);
  }
  g_session = this;
  InstallHandlers();
  Enter();
}

TerminalSession::~TerminalSession() {
  Restore();
  if (g_session == this) g_session = nullptr;
}

void TerminalSession::Enter() {
  if (newterm(nullptr, stdout, stdin) == nullptr) {
    const char* term = std::getenv("TERM");
    std::fprintf(stderr, "This terminal cannot be used (TERM=%s).\n", term ? term : "(unset)");
    std::exit(1);
  }
  StayOnNormalScreen();
  raw();
  noecho();
  nonl();
  keypad(stdscr, FALSE);  // our decoder reads the bytes; getch is never called
  meta(stdscr, TRUE);
  intrflush(stdscr, FALSE);
  leaveok(stdscr, FALSE);
  scrollok(stdscr, FALSE);
  refresh();
  kitty_keyboard::Start(STDIN_FILENO, STDOUT_FILENO);
  WriteAll(kMouseOn);
  active_ = true;
  ++generation_;
}

void TerminalSession::Suspend() {
  if (!active_ || suspended_) return;
  def_prog_mode();
  kitty_keyboard::Off();
  WriteAll(kMouseOff);
  endwin();
  suspended_ = true;
}

void TerminalSession::Resume() {
  if (!active_ || !suspended_) return;
  suspended_ = false;
  reset_prog_mode();
  kitty_keyboard::On();
  WriteAll(kMouseOn);
  // The other program drew over our screen: clear it and send every cell.
  clearok(curscr, TRUE);
  refresh();
  ++generation_;
}

void TerminalSession::HandOff() {
  if (!active_) return;
  kitty_keyboard::Off();
  WriteAll(kMouseOff);
  endwin();  // modes back to normal; the screen itself is not touched
  suspended_ = true;
}

void TerminalSession::Restore() {
  if (!active_) return;
  active_ = false;
  kitty_keyboard::Off();
  WriteAll(kMouseOff);
  if (!suspended_) endwin();
  suspended_ = false;
}

}  // namespace krv
