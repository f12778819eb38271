// Shows the console somewhere: the terminal in the programs, nowhere in tests.
#pragma once

#include <optional>

#include "platform/console.h"
#include "platform/mouse_driver.h"

namespace krv {

class Display {
 public:
  virtual ~Display() = default;
  // Brings the visible screen up to date with the console and the software
  // pointer; sends only what changed since the last flush.
  virtual void Flush(Console& console, const std::optional<PointerOverlay>& pointer) = 0;
  // The console bell.
  virtual void Bell() = 0;
  // What the screen shows can no longer be trusted (the terminal changed
  // size and may have moved its lines, even where the size came back): the
  // next flush draws the whole screen.
  virtual void Forget() {}
  // Whether colours can be shown (a monochrome terminal cannot).
  virtual bool Colour() const { return true; }
  // Whether the screen can be seen as drawn (a terminal too small for it
  // shows a request to enlarge instead); input waits while it cannot.
  virtual bool Showing() const { return true; }
};

}  // namespace krv
