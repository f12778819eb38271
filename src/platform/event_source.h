// Where input events come from: the terminal, or a script in tests.
#pragma once

#include <vector>

#include "platform/input_event.h"

namespace krv {

class EventSource {
 public:
  virtual ~EventSource() = default;
  // Waits at most maxMs milliseconds for input (0: only takes what has
  // arrived) and appends the events that came.
  virtual void Wait(int maxMs, std::vector<InputEvent>& out) = 0;
  // Whether the source reports the mouse (a mouse driver is present).
  virtual bool ReportsMouse() const = 0;
};

}  // namespace krv
