// Marks where each write to the terminal ends, for the bytes table:
// preloaded (LD_PRELOAD) into KRV30 by bench/margins_terminal, it passes
// every write() on to the C library and, after each one to standard output
// that wrote bytes, writes their number as a decimal line to the file
// descriptor named by KRV_FRAME_MARKS_FD. KRV30's display sends each flush
// in one write, so the marks are the boundaries of the frames it shows.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

using WriteFunction = ssize_t (*)(int, const void*, size_t);

WriteFunction RealWrite() {
  static const WriteFunction real = reinterpret_cast<WriteFunction>(dlsym(RTLD_NEXT, "write"));
  return real;
}

// The descriptor of the marks, looked at as the library loads, before the
// program opens anything: one that is not open then is never written to,
// as the program may later open another file under its number.
int g_marksFd = -1;

__attribute__((constructor)) void FindMarksFd() {
  const char* named = std::getenv("KRV_FRAME_MARKS_FD");
  const int fd = named ? static_cast<int>(std::strtol(named, nullptr, 10)) : -1;
  if (fd > STDERR_FILENO && fcntl(fd, F_GETFD) != -1) g_marksFd = fd;
}

}  // namespace

extern "C" ssize_t write(int fd, const void* data, size_t size) {
  const ssize_t written = RealWrite()(fd, data, size);
  if (fd == STDOUT_FILENO && written > 0 && g_marksFd >= 0) {
    char mark[32];
    const int length = std::snprintf(mark, sizeof mark, "%zd\n", written);
    (void)!RealWrite()(g_marksFd, mark, static_cast<size_t>(length));
  }
  return written;
}
