// Turns changed cells into the bytes a terminal needs, as few as it can.
//
// It keeps what it knows of the terminal (cursor position, attributes,
// character set) and sends, per row and left to right: a cursor move only
// across cells that need no rewriting (where rewriting them would cost more
// than the move), the attributes only where they change (for a blank only
// the background counts), the characters, and runs of blanks as an erase to
// the end of the line or of n characters where the terminal fills erased
// cells with the current background. Pure: the display writes what it
// returns, tests feed it to a terminal model.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/screen_cell.h"
#include "platform/screen_diff.h"
#include "platform/terminal_codes.h"

namespace krv {

// How characters reach the terminal: as UTF-8, or (where the locale is not
// UTF-8) lines through its line-drawing set and the rest as ASCII.
enum class GlyphSet { kUnicode, kNarrow };

using RowChanges = std::array<bool, kScreenCols>;

class ScreenEncoder;

// The bytes of one flush: every cell that differs from what the terminal
// shows, after scrolls of regions where the terminal can scroll one and
// the rows moved (a list moved by a line; two bands of it where a box
// beside the list stays), between left and right margins where it has them
// and only some columns moved. Scrolls are sent only where they and the
// cells left after them take fewer bytes than the cells without them.
void SendChanges(Console& console, const std::optional<PointerOverlay>& pointer, ScreenDiff& diff,
                 ScreenEncoder& encoder, std::string& out);

class ScreenEncoder {
 public:
  ScreenEncoder(TerminalCodes codes, GlyphSet glyphs);

  // The terminal's size; the screen stands in its top-left corner.
  void SetTerminalSize(int rows, int cols);
  // Forgets the terminal's cursor position, attributes, character set,
  // cursor mode and tab stops (another program wrote to it, or it was
  // resized).
  void Forget();
  // Clears the terminal in its plain attributes; the cursor goes home. Also
  // readies the line-drawing set where it is used, and sets tab stops every
  // eight columns where the terminal can move by tabs.
  void Clear(std::string& out);
  // Brings screen row `row` (1-25) from what the terminal shows to target;
  // changed marks the cells that differ (column c at index c - 1).
  void Row(int row, const ScreenRow& target, const RowChanges& changed, std::string& out);
  // Sends the changes that diff.Update returned, row by row.
  void Changes(const std::vector<CellChange>& changes, const ScreenDiff& diff, std::string& out);
  // Whether the terminal can scroll a region (csr with ind and ri).
  bool CanScroll() const { return codes_.CanScroll(rows_); }
  // Whether the new rows of a scroll can take a blank of the screen: the
  // terminal erases in the current background (or has no colours) and is
  // as wide as the screen.
  bool ScrollFillsRows() const {
    return cols_ == kScreenCols && (codes_.colours >= 8 ? codes_.backgroundErase : true) &&
           (!codes_.eraseLine.empty() || !codes_.eraseChars.empty());
  }
  // Scrolls the region on the terminal (the region set, and the margins
  // where only some columns move; the lines scrolled; the whole terminal set
  // back) and returns what its new rows show: fill,
  // where the terminal erases in it (then it is the current background), or
  // nothing known. Needs CanScroll.
  std::optional<ScreenCell> Scroll(const RowScroll& scroll, const std::optional<ScreenCell>& fill,
                                   std::string& out);
  // The cursor mode (0 hidden, 1 normal, 2 strong) and, unless it is
  // hidden, its place (row, col).
  void Cursor(int mode, int row, int col, std::string& out);
  // The console's cursor: hidden, or normal, or strong where its shape
  // starts high in the cell.
  void Cursor(const Console& console, std::string& out);
  // Moves the cursor by the shortest way the terminal offers.
  void MoveTo(int row, int col, std::string& out);
  // Plain text: the terminal's normal attributes and character set.
  void Plain(std::string& out);

  const TerminalCodes& Codes() const { return codes_; }

 private:
  // Tries each scroll and none, and keeps what it knows of the terminal
  // after the way it sends.
  friend void SendChanges(Console&, const std::optional<PointerOverlay>&, ScreenDiff&,
                          ScreenEncoder&, std::string&);

  // What a cell shows: colours as indexes into the codes' tables (-1 the
  // terminal's default) and the attributes.
  struct Look {
    int fg = -1;
    int bg = -1;
    bool bold = false;
    bool blink = false;
    bool reverse = false;
    friend bool operator==(const Look&, const Look&) = default;
  };
  struct Glyph {
    std::string_view text;  // the bytes to send (in the line-drawing set for a line)
    bool line = false;      // sent in the line-drawing set
    bool blank = false;     // a plain space: only the background shows
  };
  enum class Set { kUnknown, kNormal, kLines };
  struct State {
    std::optional<Look> look;
    Set set = Set::kUnknown;
    int row = 0;  // 0: position unknown
    int col = 0;
  };

  // Cells of columns left..right on rows top..bottom, all to be sent.
  struct Strip {
    int top, bottom, left, right;
  };
  // The narrow runs of changed cells that stand at the same columns on
  // several rows in a row (the sides of a frame, a shadow).
  static std::vector<Strip> FindStrips(const std::array<RowChanges, kScreenRows>& changed,
                                       const ScreenDiff& diff);

  Look LookOf(const ScreenCell& cell) const;
  Glyph GlyphOf(std::uint8_t code) const;
  bool Erasable(const ScreenCell& cell) const;
  // The attributes for a cell, sent only where they change.
  void SetLook(const Look& want, bool blank, std::string& out);
  void AppendAttribute(std::string_view code, size_t mergeFrom, std::string& out) const;
  void Reset(std::string& out);
  // Writes a cell. A blank given the look of the text after it (of its
  // background) takes all of that look, so the text needs no change of
  // colour of its own.
  void Put(int row, int col, const ScreenCell& cell, std::string& out,
           const std::optional<Look>& textAfter = std::nullopt);
  // The look of the text the blanks from col on lead to, where those
  // blanks and the text are all to be sent in a row and share a
  // background; nothing otherwise.
  std::optional<Look> TextAfterBlanks(int col, const ScreenRow& target,
                                      const RowChanges& changed) const;
  std::string BestMove(int row, int col) const;
  // The cheapest way to col of the row: a move there, or to a column a
  // little before it (a tab stop, the row's start) and the cells between
  // rewritten, which the terminal shows already. The column to move to and
  // the bytes it all takes, the cell at col written included.
  struct Approach {
    int from;
    size_t cost;
  };
  Approach ApproachOf(int row, int col, const ScreenRow& target);
  // Brings the cursor to col the cheapest way.
  void ApproachTo(int row, int col, const ScreenRow& target, std::string& out);
  // Whether a tab stops at col: every eight columns from the ninth, set by
  // Clear.
  bool TabStop(int col) const;
  // The shortest move along the cursor's row from column from to to; empty
  // where the terminal has none.
  std::string AlongRow(int from, int to) const;
  // Bytes that rewriting cells from..to - 1 of the row would cost now.
  size_t RewriteCost(int row, int from, int to, const ScreenRow& target);
  // Sends the blanks from col on as an erase when that is shorter; returns
  // the next column to look at, or 0 when it did not.
  int Erase(int row, int col, int last, const ScreenRow& target, const RowChanges& changed,
            std::string& out);

  TerminalCodes codes_;
  GlyphSet glyphs_;
  std::string resetAttributesOnly_;      // sgr0 without its return to the normal set
  bool resetIncludesExit_ = false;       // sgr0 also returns to the normal set
  std::array<std::string, 256> narrow_;  // the narrow glyph of each code
  std::array<bool, 256> narrowLine_{};
  int rows_ = kScreenRows;
  int cols_ = kScreenCols;
  State state_;
  bool tabsSet_ = false;  // the tab stops are the display's own
  int cursorMode_ = -1;
};

}  // namespace krv
