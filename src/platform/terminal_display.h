// Shows the console on a terminal through ncursesw.
//
// Every CP437 code is drawn as its Unicode glyph; the 16 foreground and 8
// background colours map onto the terminal's colours (bright ones as colours
// 8-15 where the terminal has 16, else as bold), blink as blink; a cell
// marked with a light background gets background colours 8-15 where the
// terminal has them and pairs to spare. Only cells
// that differ from what was last sent are written, and a flush that changes
// nothing sends nothing. The software mouse pointer is drawn over the
// console's cell. A terminal smaller than 80x25 shows a request to enlarge
// it instead, and gets the whole screen again once it is large enough.
#pragma once

#include "platform/display.h"
#include "platform/screen_diff.h"
#include "platform/terminal_session.h"

namespace krv {

class TerminalDisplay : public Display {
 public:
  // Pre: the session is set up (ncurses is running).
  explicit TerminalDisplay(TerminalSession& session);

  void Flush(Console& console, const std::optional<PointerOverlay>& pointer) override;
  void Bell() override;
  bool Colour() const override { return colour_; }

  static constexpr const char* kTooSmallMessage =
      "Please make the terminal at least 80 columns by 25 rows";

 private:
  void SetUpColours();
  // Follows a change of the terminal's size; true when it is large enough.
  bool CheckSize();
  void DrawCell(const CellChange& change);
  void ShowCursor(const Console& console);

  TerminalSession& session_;
  ScreenDiff diff_;
  int seenGeneration_ = -1;
  bool colour_ = false;
  bool sixteen_ = false;    // colours 8-15 exist and there are pairs for all 128 combinations
  int lightTwinsUpTo_ = 0;  // pairs 1..this have a light-background twin 128 above
  bool tooSmall_ = false;
  int messageRows_ = 0;  // the size the request to enlarge was drawn for
  int messageCols_ = 0;
  int cursorRow_ = -1;
  int cursorCol_ = -1;
  int cursorMode_ = -1;
};

}  // namespace krv
