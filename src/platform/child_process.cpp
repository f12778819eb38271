#include "platform/child_process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

namespace krv {

std::vector<char*> ArgvPointers(const std::vector<std::string>& argv) {
  std::vector<char*> out;
  out.reserve(argv.size() + 1);
  for (const std::string& word : argv) out.push_back(const_cast<char*>(word.c_str()));
  out.push_back(nullptr);
  return out;
}

namespace {

void WriteAllTo(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<size_t>(n);
  }
}

}  // namespace

int RunChild(const std::vector<std::string>& argv, const ChildOptions& options) {
  if (argv.empty() || argv[0].empty()) return -1;
  std::vector<char*> args = ArgvPointers(argv);

  // The child reports a failed exec through this pipe; a successful exec
  // closes it (close-on-exec) with nothing written.
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return -1;
  int input[2] = {-1, -1};
  int output[2] = {-1, -1};
  if ((options.useStdin && pipe2(input, O_CLOEXEC) != 0) ||
      (options.output && pipe2(output, O_CLOEXEC) != 0)) {
    for (int fd : {report[0], report[1], input[0], input[1], output[0], output[1]}) {
      if (fd >= 0) close(fd);
    }
    return -1;
  }

  // A child that dies before reading all its input must not kill us; and,
  // as with system(), Ctrl+C and Ctrl+\ typed while the child runs are the
  // child's to answer: the shell the user works in must not end us.
  struct sigaction ignore {
  }, previous{}, previousInt{}, previousQuit{};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, &previous);
  sigaction(SIGINT, &ignore, &previousInt);
  sigaction(SIGQUIT, &ignore, &previousQuit);
  const auto restoreSignals = [&] {
    sigaction(SIGPIPE, &previous, nullptr);
    sigaction(SIGINT, &previousInt, nullptr);
    sigaction(SIGQUIT, &previousQuit, nullptr);
  };

  const pid_t pid = fork();
  if (pid == 0) {
    signal(SIGPIPE, SIG_DFL);
    signal(SIGINT, SIG_DFL);
    signal(SIGQUIT, SIG_DFL);
    for (const auto& [name, value] : options.environment) setenv(name.c_str(), value.c_str(), 1);
    if (options.useStdin) dup2(input[0], STDIN_FILENO);
    if (options.output) dup2(output[1], STDOUT_FILENO);
    if (options.quiet) {
      const int null = open("/dev/null", O_WRONLY);
      if (null >= 0) {
        if (!options.output) dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
      }
    }
    if (options.searchPath) {
      execvp(args[0], args.data());
    } else {
      execv(args[0], args.data());
    }
    const int error = errno;
    (void)!write(report[1], &error, sizeof error);
    _exit(127);
  }
  close(report[1]);
  if (options.useStdin) close(input[0]);
  if (options.output) close(output[1]);
  if (pid < 0) {
    close(report[0]);
    if (options.useStdin) close(input[1]);
    if (options.output) close(output[0]);
    restoreSignals();
    return -1;
  }
  if (options.useStdin) {
    // Input before output: fine for the small jobs given here (a report to
    // the spooler, which reads it all before it answers).
    WriteAllTo(input[1], options.stdinBytes);
    close(input[1]);
  }
  if (options.output) {
    char buffer[4096];
    for (;;) {
      const ssize_t n = read(output[0], buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      options.output->append(buffer, static_cast<size_t>(n));
    }
    close(output[0]);
  }
  int error = 0;
  ssize_t got;
  do {
    got = read(report[0], &error, sizeof error);
  } while (got < 0 && errno == EINTR);
  close(report[0]);

  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  restoreSignals();
  if (got > 0) return -1;  // exec failed: the program is missing or not runnable
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

}  // namespace krv
