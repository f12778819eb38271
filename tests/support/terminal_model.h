// A small model of a terminal for tests: it takes the bytes a program sends
// (or that tmux capture-pane -e prints) and keeps the cells they leave, so a
// test can compare what a terminal would show with the console.
//
// It understands what an xterm-like terminal does with UTF-8 text, CR, LF,
// BS, HT (with its tab stops, every eight columns at the start, cleared by
// TBC and set by HTS), SO/SI and ESC ( 0 / ESC ( B (the line-drawing set), cursor moves (CUP,
// HPA, VPA, CUF, CUB, CUU, CUD), erases (EL, ED, ECH), REP, SGR (bold,
// blink, reverse, 8, 16 and 256 colours), the private modes for the
// cursor, the wrap and the mouse, the Linux console's cursor shapes, and the
// scroll region (DECSTBM, with LF and ESC D scrolling it up at its bottom
// and ESC M down at its top) and, on a terminal that has them, left and
// right margins (mode 69 and DECSLRM), which narrow the scroll to their
// columns; without them mode 69 is ignored and CSI s saves the cursor, as on
// such terminals, so a display that assumed margins shows wrong cells.
// Anything else is noted as a problem, and so is a scroll the display cannot
// have meant: one by writing past the last column, a line feed at the
// bottom before any region was set, or text written or a scroll started
// outside margins that are set.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace krv::test {

struct ModelCell {
  char32_t ch = U' ';
  int fg = -1;  // -1 the terminal's default, else 0-255
  int bg = -1;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  bool touched = false;  // written or erased since the start
};

class TerminalModel {
 public:
  struct Options {
    int rows = 25;
    int cols = 80;
    bool backgroundErase = true;  // erased cells take the current background
    bool lateWrap = true;         // the wrap waits for the next character
    // SO selects the line-drawing set without ESC ) 0 first (as in what
    // tmux capture-pane prints); a terminal starts with ASCII there.
    bool lineDrawingInG1 = false;
    bool leftRightMargins = false;  // as xterm: mode 69 and DECSLRM
  };

  explicit TerminalModel(Options options);
  void Feed(std::string_view bytes);

  const ModelCell& Cell(int row, int col) const;  // 1-based
  int CursorRow() const { return row_; }
  int CursorCol() const { return col_; }
  bool CursorVisible() const { return cursorVisible_; }
  // The scroll region, rows top..bottom (the whole screen at the start).
  int ScrollTop() const { return top_; }
  int ScrollBottom() const { return bottom_; }
  // The left and right margins (the whole width unless set).
  int MarginLeft() const { return left_; }
  int MarginRight() const { return right_; }
  // Whether a tab stops at the column.
  bool TabStop(int col) const { return tabStops_[static_cast<size_t>(col - 1)]; }
  const std::vector<std::string>& Problems() const { return problems_; }

 private:
  void Print(char32_t ch);
  void LineFeed(bool meant);
  void ReverseLineFeed();
  void ScrollRegion(int lines);  // above 0 up, below 0 down
  void Home();
  // Whether the cursor is between the margins (a problem where not).
  bool InsideMargins() const;
  void Csi(char final);
  void Sgr();
  void Erase(int row, int from, int to);
  int Param(size_t i, int fallback) const;

  Options options_;
  std::vector<std::vector<ModelCell>> cells_;
  ModelCell pen_;  // the attributes of what is written next
  int row_ = 1;
  int col_ = 1;
  bool pendingWrap_ = false;
  int top_ = 1;
  int bottom_ = 1;
  bool regionEverSet_ = false;
  bool marginsMode_ = false;  // mode 69: CSI s sets the margins
  int left_ = 1;
  int right_ = 1;
  bool wrap_ = true;
  bool cursorVisible_ = true;
  bool g0Lines_ = false;
  bool g1Lines_ = false;
  bool shifted_ = false;  // SO: G1 in use
  char32_t last_ = U' ';
  std::vector<bool> tabStops_;  // [col - 1]

  enum class Mode { kGround, kEscape, kCharset, kCsi };
  Mode mode_ = Mode::kGround;
  char charsetSlot_ = '(';
  std::string params_;
  char32_t utf8_ = 0;
  int utf8Left_ = 0;
  mutable std::vector<std::string> problems_;
};

// The Unicode glyph of a VT100 line-drawing letter ('q' is ─), or the letter.
char32_t LineDrawingGlyph(char letter);

}  // namespace krv::test
