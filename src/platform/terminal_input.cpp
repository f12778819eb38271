#include "platform/terminal_input.h"

#include <curses.h>
#include <fcntl.h>
#include <poll.h>
#include <term.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <string_view>

#include "platform/kitty_keyboard.h"

namespace krv {

namespace {

int g_resizePipe[2] = {-1, -1};

void OnResize(int) {
  const int saved = errno;
  const char byte = 'R';
  if (g_resizePipe[1] >= 0) (void)!write(g_resizePipe[1], &byte, 1);
  errno = saved;
}

void SetNonBlocking(int fd) {
  const int flags = fcntl(fd, F_GETFL);
  if (flags >= 0) fcntl(fd, F_SETFL, flags | O_NONBLOCK);
}

}  // namespace

bool TerminalLooksMouseCapable(const char* term, bool hasMouseKey) {
  if (hasMouseKey) return true;
  if (term == nullptr) return false;
  const std::string_view name(term);
  for (std::string_view family : {"xterm", "screen", "tmux", "rxvt", "alacritty", "kitty", "foot",
                                  "wezterm", "vte", "gnome", "konsole", "putty"}) {
    if (name.find(family) != std::string_view::npos) return true;
  }
  return name == "st" || name.rfind("st-", 0) == 0;
}

TerminalInput::TerminalInput(Clock& clock, int fd)
    : clock_(clock), fd_(fd), early_(kitty_keyboard::TakeEarlyInput()) {
  if (g_resizePipe[0] < 0 && pipe(g_resizePipe) == 0) {
    SetNonBlocking(g_resizePipe[0]);
    SetNonBlocking(g_resizePipe[1]);
    fcntl(g_resizePipe[0], F_SETFD, FD_CLOEXEC);
    fcntl(g_resizePipe[1], F_SETFD, FD_CLOEXEC);
  }
  struct sigaction action {};
  action.sa_handler = OnResize;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGWINCH, &action, nullptr);

  const char* mouseKey = tigetstr("kmous");
  const bool hasMouseKey =
      mouseKey != nullptr && mouseKey != reinterpret_cast<char*>(-1) && mouseKey[0] != '\0';
  mouse_ = isatty(fd_) && isatty(STDOUT_FILENO) &&
           TerminalLooksMouseCapable(std::getenv("TERM"), hasMouseKey);
}

TerminalInput::~TerminalInput() {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(SIGWINCH, &action, nullptr);
}

bool TerminalInput::ReadAvailable(std::vector<InputEvent>& out) {
  unsigned char bytes[512];
  for (;;) {
    const ssize_t n = read(fd_, bytes, sizeof bytes);
    if (n > 0) {
      const double now = clock_.NowMs();
      for (ssize_t i = 0; i < n; ++i) decoder_.Feed(bytes[i], now, out);
      if (n < static_cast<ssize_t>(sizeof bytes)) return true;
      continue;
    }
    if (n == 0) return false;
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
  }
}

void TerminalInput::Wait(int maxMs, std::vector<InputEvent>& out) {
  const size_t before = out.size();
  if (!early_.empty()) {
    const double now = clock_.NowMs();
    for (unsigned char byte : early_) decoder_.Feed(byte, now, out);
    early_.clear();
  }
  const double end = clock_.NowMs() + (maxMs > 0 ? maxMs : 0);
  for (;;) {
    const double now = clock_.NowMs();
    double waitMs = end - now;
    if (const auto deadline = decoder_.Deadline()) waitMs = std::min(waitMs, *deadline - now);
    const int timeout = waitMs > 0 ? static_cast<int>(std::ceil(waitMs)) : 0;

    pollfd fds[2] = {{endOfInput_ ? -1 : fd_, POLLIN, 0}, {g_resizePipe[0], POLLIN, 0}};
    const int ready = poll(fds, 2, timeout);
    if (ready > 0) {
      if (fds[1].revents & POLLIN) {
        char drain[16];
        while (read(g_resizePipe[0], drain, sizeof drain) > 0) {
        }
        InputEvent resize;
        resize.kind = InputEvent::Kind::kResize;
        out.push_back(resize);
      }
      if (fds[0].revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)) {
        // Non-blocking only for the read, so that a spurious wake-up cannot
        // hang us; left on, the flag would be shared with the shell (the same
        // open terminal) and break its reads after we end.
        const int flags = fcntl(fd_, F_GETFL);
        fcntl(fd_, F_SETFL, flags | O_NONBLOCK);
        const bool open = ReadAvailable(out);
        fcntl(fd_, F_SETFL, flags);
        if (!open) {
          endOfInput_ = true;
          if (onHangUp_) onHangUp_();
        }
      }
    }
    decoder_.Expire(clock_.NowMs(), out);
    if (out.size() > before || clock_.NowMs() >= end) return;
  }
}

}  // namespace krv
