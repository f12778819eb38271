/*
 * Records the screens a program shows over fake time and turns consoles into text that tests can
 * compare or print. Flush adds a frame when the picture changes; Before and EverShown search those
 * frames afterwards. The text helpers read single cells, so they work on a live console and on a
 * recorded screen alike.
 */
#include "support/test_platform.h"

#include <cstdio>
#include <stdexcept>

#include "platform/cp437.h"

namespace krv::test {

void FrameDisplay::Flush(Console& console, const std::optional<PointerOverlay>&) {
  ++flushes_;
  // As on the terminal, a flush with no row changed since the last one shows
  // nothing new; that keeps the long idle waits of a test cheap.
  bool damaged = false;
  // Damage alone adds no frame: a row may be rewritten with the same content, so the screen is
  // also compared with the last frame. The first flush always records.
  for (int row = 1; row <= kScreenRows && !damaged; ++row) damaged = console.RowDamaged(row);
  if (frames.empty() || (damaged && !SameScreen(frames.back().screen, console)))
    frames.push_back({clock_.NowMs(), console});
  console.ClearDamage();
}

const Console& FrameDisplay::Before(double ms) const {
  if (frames.empty()) throw std::logic_error("no screen was shown");
  // Starts from the first frame, which is the answer when none is earlier than ms. With frames at
  // 0, 100 and 250, Before(250) gives the one from 100, as the time must be strictly less.
  const Console* last = &frames.front().screen;
  for (const Frame& f : frames)
    if (f.ms < ms) last = &f.screen;
  return *last;
}

// Searches row by row, so text that runs over a row's end is not found.
bool FrameDisplay::EverShown(const std::string& utf8) const {
  for (const Frame& f : frames)
    for (int row = 1; row <= kScreenRows; ++row)
      if (RowText(f.screen, row).find(utf8) != std::string::npos) return true;
  return false;
}

int TestPlatform::Chirps() const {
  int n = 0;
  for (double hz : speaker.ToneFrequencies()) n += hz == 700;
  return n;
}

std::string RowText(const Console& console, int row, int col, int length) {
  std::string out;
  // A length past the right edge is cut short. It counts cells, not bytes: one cell may give
  // several bytes of UTF-8.
  for (int c = col; c < col + length && c <= kScreenCols; ++c) {
    out += Cp437ToUtf8(console.Cell(row, c).ch);
  }
  return out;
}

std::vector<std::string> ScreenRows(const Console& console, int top, int bottom) {
  std::vector<std::string> rows;
  for (int r = top; r <= bottom; ++r) rows.push_back(RowText(console, r));
  return rows;
}

std::string RowAttributes(const Console& console, int row, int col, int length) {
  std::string out;
  char hex[3];
  for (int c = col; c < col + length && c <= kScreenCols; ++c) {
    // Attribute 0x1E becomes "1E"; the third char of hex holds the terminating zero.
    std::snprintf(hex, sizeof hex, "%02X", console.Cell(row, c).attr);
    out += hex;
  }
  return out;
}

bool SameScreen(const Console& a, const Console& b) {
  for (int r = 1; r <= kScreenRows; ++r)
    for (int c = 1; c <= kScreenCols; ++c)
      if (!(a.Cell(r, c) == b.Cell(r, c))) return false;
  return true;
}

std::string DumpScreen(const Console& console) {
  std::string out;
  char label[16];  // room for any int, so GCC sees no truncation
  for (int r = 1; r <= kScreenRows; ++r) {
    std::snprintf(label, sizeof label, "%2d|", r);
    // The bars at both ends make trailing blanks visible.
    out += label + RowText(console, r) + "|\n";
  }
  return out;
}

std::string Repeat(const std::string& s, int n) {
  std::string out;
  // Zero or a negative n gives an empty string.
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

std::string Cp(const std::string& utf8) { return Utf8ToCp437(utf8); }

}  // namespace krv::test
