/*
 * Interprets a byte stream as a terminal would and keeps the resulting grid of cells, the cursor
 * and a list of problems. Feed is a state machine: it gathers escape sequences and UTF-8
 * characters byte by byte, then hands them to Csi, Print or the line feed methods. All of these
 * share the cursor, the pen, the margins and the pending wrap. Rows and columns count from 1, so
 * each index into the cells or tab stops subtracts 1.
 */
#include "support/terminal_model.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace krv::test {

char32_t LineDrawingGlyph(char letter) {
  switch (letter) {
    case 'j':
      return U'┘';
    case 'k':
      return U'┐';
    case 'l':
      return U'┌';
    case 'm':
      return U'└';
    case 'n':
      return U'┼';
    case 'q':
      return U'─';
    case 't':
      return U'├';
    case 'u':
      return U'┤';
    case 'v':
      return U'┴';
    case 'w':
      return U'┬';
    case 'x':
      return U'│';
    case 'a':
      return U'▒';
    case '`':
      return U'◆';
    case '~':
      return U'·';
    case '0':
      return U'█';
    default:
      // The step through unsigned char keeps a byte above 127 from turning into a huge code point
      // where char is signed.
      return static_cast<char32_t>(static_cast<unsigned char>(letter));
  }
}

TerminalModel::TerminalModel(Options options)
    : options_(options),
      cells_(static_cast<size_t>(options.rows),
             std::vector<ModelCell>(static_cast<size_t>(options.cols))) {
  g1Lines_ = options.lineDrawingInG1;
  // The size is known only here; the members' own defaults of 1 would leave a region and margins
  // of a single cell.
  bottom_ = options.rows;
  right_ = options.cols;
  tabStops_.resize(static_cast<size_t>(options.cols));
  // On 80 columns the stops are 9, 17 and so on up to 73.
  for (int col = 9; col <= options.cols; col += 8) tabStops_[static_cast<size_t>(col - 1)] = true;
}

const ModelCell& TerminalModel::Cell(int row, int col) const {
  // The index is not checked: row must be 1 to rows and col 1 to cols.
  return cells_[static_cast<size_t>(row - 1)][static_cast<size_t>(col - 1)];
}

void TerminalModel::ScrollRegion(int lines) {
  ModelCell blank;
  // A line scrolled in counts as touched, and takes the pen's background but none of its other
  // attributes.
  blank.touched = true;
  if (options_.backgroundErase) blank.bg = pen_.bg;
  // Only the columns between the margins move.
  const auto rowAt = [this](int r) { return cells_[static_cast<size_t>(r - 1)].begin(); };
  // right_ needs no - 1 here: as an offset it points one past the right margin's column, the end
  // that std::copy and std::fill want.
  const auto copyRow = [&](int to, int from) {
    std::copy(rowAt(from) + (left_ - 1), rowAt(from) + right_, rowAt(to) + (left_ - 1));
  };
  const auto clearRow = [&](int r) { std::fill(rowAt(r) + (left_ - 1), rowAt(r) + right_, blank); };
  for (int i = 0; i < std::abs(lines); ++i) {
    if (lines > 0) {
      // Scrolling up copies from the top down, so each row is read before it is overwritten; the
      // other way round, the bottom row would fill the region.
      for (int r = top_; r < bottom_; ++r) copyRow(r, r + 1);
      clearRow(bottom_);
    } else {
      // Scrolling down needs the opposite order for the same reason.
      for (int r = bottom_; r > top_; --r) copyRow(r, r - 1);
      clearRow(top_);
    }
  }
}

void TerminalModel::Home() {
  // Setting a region or the margins moves the cursor home, as on xterm.
  row_ = 1;
  col_ = 1;
  pendingWrap_ = false;
}

bool TerminalModel::InsideMargins() const {
  if (col_ >= left_ && col_ <= right_) return true;
  // A false result also cancels the caller's scroll, so the cells stay as they are.
  problems_.push_back("scroll outside the margins");
  return false;
}

void TerminalModel::LineFeed(bool meant) {
  // Only the region's bottom row scrolls. With a region of rows 5 to 10, a line feed on row 10
  // scrolls, on row 12 it moves to 13, and on the screen's last row it does nothing.
  if (row_ != bottom_) {
    if (row_ < options_.rows) ++row_;
    return;
  }
  // meant is false when Print wraps, which is a problem even inside a set region. The scroll is
  // carried out all the same, so the later cells follow what a terminal would show.
  if (!meant || !regionEverSet_) problems_.push_back("scrolled");
  if (InsideMargins()) ScrollRegion(1);
}

void TerminalModel::ReverseLineFeed() {
  if (row_ != top_) {
    if (row_ > 1) --row_;
    return;
  }
  if (InsideMargins()) ScrollRegion(-1);
}

void TerminalModel::Print(char32_t ch) {
  const bool lines = shifted_ ? g1Lines_ : g0Lines_;
  // Only this range is remapped; with the line-drawing set active, digits and capitals still print
  // as themselves.
  if (lines && ch >= 0x5F && ch <= 0x7E) ch = LineDrawingGlyph(static_cast<char>(ch));
  // A wrap held back by the last column is carried out now, so this character lands in column 1 of
  // the next row.
  if (pendingWrap_ && wrap_) {
    col_ = 1;
    LineFeed(false);
  }
  pendingWrap_ = false;
  if (left_ != 1 || right_ != options_.cols) problems_.push_back("text written inside margins");
  // The pen itself is never touched, so the flag has to be set on the copy.
  ModelCell cell = pen_;
  cell.ch = ch;
  cell.touched = true;
  cells_[static_cast<size_t>(row_ - 1)][static_cast<size_t>(col_ - 1)] = cell;
  // Keeps the glyph after mapping. Repeating a mapped one is harmless, since ─ and the others lie
  // outside the remapped range.
  last_ = ch;
  if (col_ < options_.cols) {
    ++col_;
  } else if (wrap_) {
    // With late wrap, filling the bottom right cell scrolls nothing until another character comes;
    // without it, the scroll happens at once and is noted. With wrap off, the cursor stays and
    // later text overwrites the last column.
    if (options_.lateWrap) {
      pendingWrap_ = true;
    } else {
      col_ = 1;
      LineFeed(false);
    }
  }
}

void TerminalModel::Erase(int row, int from, int to) {
  ModelCell blank;
  blank.touched = true;
  if (options_.backgroundErase) blank.bg = pen_.bg;
  // Both ends are included and cut to the screen, so an erase of 100 cells from column 70 stops at
  // the right edge. The margins play no part.
  for (int c = std::max(from, 1); c <= std::min(to, options_.cols); ++c)
    cells_[static_cast<size_t>(row - 1)][static_cast<size_t>(c - 1)] = blank;
}

// Splits the parameters afresh on each call and skips anything but digits and semicolons, so "?25"
// reads as 25. A missing or empty field gives the fallback: for ";5" field 0 is the fallback and
// field 1 is 5.
int TerminalModel::Param(size_t i, int fallback) const {
  std::vector<std::string> parts;
  std::string part;
  for (char c : params_) {
    if (c == ';') {
      parts.push_back(part);
      part.clear();
    } else if (c >= '0' && c <= '9') {
      part += c;
    }
  }
  parts.push_back(part);
  if (i >= parts.size() || parts[i].empty()) return fallback;
  return std::stoi(parts[i]);
}

void TerminalModel::Sgr() {
  std::vector<int> values;
  std::string part;
  // The added semicolon closes the last value, and turns an empty parameter string into a single
  // 0, which is a reset.
  for (char c : params_ + ";") {
    if (c == ';') {
      values.push_back(part.empty() ? 0 : std::stoi(part));
      part.clear();
    } else {
      part += c;
    }
  }
  for (size_t i = 0; i < values.size(); ++i) {
    // For example "0;1;33;44" resets the pen, then leaves it bold with fg 3 and bg 4.
    const int v = values[i];
    if (v == 0) {
      pen_ = ModelCell{};
    } else if (v == 1) {
      pen_.bold = true;
    } else if (v == 5) {
      pen_.blink = true;
    } else if (v == 7) {
      pen_.reverse = true;
    } else if (v == 22) {
      pen_.bold = false;
    } else if (v == 25) {
      pen_.blink = false;
    } else if (v == 27) {
      pen_.reverse = false;
    } else if (v >= 30 && v <= 37) {
      pen_.fg = v - 30;
    } else if (v == 39) {
      pen_.fg = -1;
    } else if (v >= 40 && v <= 47) {
      pen_.bg = v - 40;
    } else if (v == 49) {
      pen_.bg = -1;
    } else if (v >= 90 && v <= 97) {
      // The bright colours follow the eight plain ones: 93 gives 11, the number ExpectedCell uses
      // for bright yellow.
      pen_.fg = v - 90 + 8;
    } else if (v >= 100 && v <= 107) {
      pen_.bg = v - 100 + 8;
    } else if ((v == 38 || v == 48) && i + 2 < values.size() && values[i + 1] == 5) {
      (v == 38 ? pen_.fg : pen_.bg) = values[i + 2];
      // Steps over the 5 and the colour index: "38;5;200" sets fg to 200, and neither number is
      // then read as a code of its own.
      i += 2;
    } else {
      problems_.push_back("SGR " + std::to_string(v));
    }
  }
}

// A case that returns has dealt with the sequence, or knows it changes no cell; one that breaks
// falls through to the note at the end and is recorded as a problem.
void TerminalModel::Csi(char final) {
  const bool privateMode = !params_.empty() && params_[0] == '?';
  // For counts, both a missing number and 0 mean 1.
  const int n = std::max(Param(0, 1), 1);
  // Changing attributes leaves a held-back wrap in place; any other sequence drops it, so the next
  // character is written at the cursor.
  pendingWrap_ = pendingWrap_ && final == 'm';
  switch (final) {
    case 'H':
    case 'f':
      // Positions and moves are held to the whole screen, not to the scroll region or the margins.
      row_ = std::clamp(Param(0, 1), 1, options_.rows);
      col_ = std::clamp(Param(1, 1), 1, options_.cols);
      return;
    case 'G':
      col_ = std::clamp(Param(0, 1), 1, options_.cols);
      return;
    case 'd':
      row_ = std::clamp(Param(0, 1), 1, options_.rows);
      return;
    case 'C':
      col_ = std::min(col_ + n, options_.cols);
      return;
    case 'D':
      col_ = std::max(col_ - n, 1);
      return;
    case 'A':
      row_ = std::max(row_ - n, 1);
      return;
    case 'B':
      row_ = std::min(row_ + n, options_.rows);
      return;
    case 'X':
      // The last column is included, hence - 1: three cells from column 10 are 10 to 12.
      Erase(row_, col_, col_ + n - 1);
      return;
    case 'K': {
      const int how = Param(0, 0);
      if (how == 0) Erase(row_, col_, options_.cols);
      if (how == 1) Erase(row_, 1, col_);
      if (how == 2) Erase(row_, 1, options_.cols);
      return;
    }
    case 'J': {
      const int how = Param(0, 0);
      if (how == 0) {
        Erase(row_, col_, options_.cols);
        for (int r = row_ + 1; r <= options_.rows; ++r) Erase(r, 1, options_.cols);
      } else if (how == 2) {
        for (int r = 1; r <= options_.rows; ++r) Erase(r, 1, options_.cols);
      }
      return;
    }
    case 'b':
      for (int i = 0; i < n; ++i) Print(last_);
      return;
    case 'g': {
      const int how = Param(0, 0);
      if (how == 0) tabStops_[static_cast<size_t>(col_ - 1)] = false;
      if (how == 3) std::fill(tabStops_.begin(), tabStops_.end(), false);
      if (how == 0 || how == 3) return;
      break;
    }
    case 'r': {
      const int top = Param(0, 1), bottom = Param(1, options_.rows);
      // A region needs at least two rows within the screen; a refused one leaves the old region
      // and the cursor alone.
      if (privateMode || top < 1 || bottom > options_.rows || top >= bottom) break;
      top_ = top;
      bottom_ = bottom;
      // Stays true even after the region is set back to the whole screen, so later line feeds at
      // the bottom still count as meant.
      regionEverSet_ = true;
      Home();
      return;
    }
    case 's': {
      if (!marginsMode_) return;  // saves the cursor: nothing shows
      const int left = Param(0, 1), right = Param(1, options_.cols);
      if (privateMode || left < 1 || right > options_.cols || left >= right) break;
      left_ = left;
      right_ = right;
      Home();
      return;
    }
    case 'm':
      Sgr();
      return;
    case 'c':
      if (privateMode) return;      // the Linux console's cursor shape
      if (params_.empty()) return;  // the device attributes query: no effect on the screen
      break;
    case 'p':
      // The question whether the terminal knows a mode: no effect on the screen.
      if (privateMode && params_.ends_with('$')) return;
      break;
    case 'u':
      // The kitty keyboard protocol's query, push and pop: no effect on the
      // screen.
      if (!params_.empty() && (params_[0] == '?' || params_[0] == '>' || params_[0] == '<')) return;
      break;
    case 'h':
    case 'l': {
      const bool on = final == 'h';
      if (!privateMode) return;  // such as screen's cursor modes (34)
      for (size_t i = 0; i < 4; ++i) {
        // One sequence can switch several modes, of which the first four are read. The fallback -1
        // matches no mode, and modes not listed here pass without a note.
        const int mode = Param(i, -1);
        if (mode == 25) cursorVisible_ = on;
        if (mode == 7) wrap_ = on;
        if (mode == 69 && options_.leftRightMargins) {
          marginsMode_ = on;
          left_ = 1;  // set or reset, the margins are the whole width again
          right_ = options_.cols;
        }
      }
      return;
    }
    default:
      break;
  }
  char text[64];
  std::snprintf(text, sizeof text, "CSI %s%c", params_.c_str(), final);
  problems_.push_back(text);
}

// The state lives in members, so a sequence or character may be split between two calls.
void TerminalModel::Feed(std::string_view bytes) {
  for (char byte : bytes) {
    const unsigned char b = static_cast<unsigned char>(byte);
    switch (mode_) {
      case Mode::kEscape:
        if (b == '[') {
          mode_ = Mode::kCsi;
          params_.clear();
        } else if (b == 'M' || b == 'D') {
          pendingWrap_ = false;
          if (b == 'M')
            ReverseLineFeed();
          else
            LineFeed(true);
          mode_ = Mode::kGround;
        } else if (b == 'H') {
          tabStops_[static_cast<size_t>(col_ - 1)] = true;
          mode_ = Mode::kGround;
        } else if (b == '(' || b == ')') {
          mode_ = Mode::kCharset;
          charsetSlot_ = static_cast<char>(b);
        } else {
          problems_.push_back(std::string("ESC ") + static_cast<char>(b));
          mode_ = Mode::kGround;
        }
        continue;
      case Mode::kCharset:
        (charsetSlot_ == '(' ? g0Lines_ : g1Lines_) = b == '0';
        // One byte after ESC ( or ESC ) settles the set: '0' picks line drawing, anything else
        // ASCII.
        mode_ = Mode::kGround;
        continue;
      case Mode::kCsi:
        if (b >= 0x40 && b <= 0x7E) {
          mode_ = Mode::kGround;
          Csi(static_cast<char>(b));
        } else {
          // Everything before the final byte is kept, including marks such as '?' and '$' that Csi
          // looks for.
          params_ += static_cast<char>(b);
        }
        continue;
      case Mode::kGround:
        break;
    }
    if (utf8Left_ > 0) {
      if ((b & 0xC0) == 0x80) {
        // Each following byte adds six bits: E2 94 80 goes from 0x2 to 0x94 to 0x2500, which is ─.
        utf8_ = (utf8_ << 6) | (b & 0x3F);
        if (--utf8Left_ == 0) Print(utf8_);
        continue;
      }
      problems_.push_back("broken UTF-8");
      // The byte that broke the character off is not lost: it goes on below and is read as a fresh
      // start.
      utf8Left_ = 0;
    }
    if (b >= 0xC0) {
      // The lead byte tells how many bytes follow, and the mask on the next line keeps its share
      // of the code point.
      utf8Left_ = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : 1;
      utf8_ = b & (b >= 0xF0 ? 0x07 : b >= 0xE0 ? 0x0F : 0x1F);
    } else if (b >= 0x20 && b < 0x7F) {
      Print(b);
    } else if (b == 0x1B) {
      mode_ = Mode::kEscape;
    } else if (b == '\r') {
      col_ = 1;
      pendingWrap_ = false;
    } else if (b == '\n') {
      // The column stays as it is; only a carriage return goes back to column 1.
      pendingWrap_ = false;
      LineFeed(true);
    } else if (b == '\b') {
      col_ = std::max(col_ - 1, 1);
      pendingWrap_ = false;
    } else if (b == '\t') {
      // To the next stop, or the last column.
      do ++col_;
      while (col_ < options_.cols && !tabStops_[static_cast<size_t>(col_ - 1)]);
      // From the last column the loop has stepped one too far, ending before it looks up a stop
      // there.
      col_ = std::min(col_, options_.cols);
      pendingWrap_ = false;
    } else if (b == 0x0E) {
      shifted_ = true;
    } else if (b == 0x0F) {
      shifted_ = false;
    } else if (b == 0x07) {
      // the bell
    } else {
      char text[16];
      std::snprintf(text, sizeof text, "byte %02X", b);
      problems_.push_back(text);
    }
  }
}

}  // namespace krv::test
