// The display of the tests that need no screens kept.
#pragma once

#include <optional>

#include "platform/display.h"

namespace krv {

// Shows nothing; tests read the console itself.
class NullDisplay : public Display {
 public:
  void Flush(Console& console, const std::optional<PointerOverlay>&) override {
    console.ClearDamage();
    ++flushes_;
  }
  void Bell() override {}
  int Flushes() const { return flushes_; }

 private:
  int flushes_ = 0;
};

}  // namespace krv
