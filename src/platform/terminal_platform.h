// The real platform of the programs: the terminal, the system clock, the
// printer device and the launcher, with the Platform over them.
//
// A program's main() makes one and runs on its platform:
//
//   int main() {
//     krv::TerminalPlatform tp;
//     return Run(tp.platform());
//   }
//
// Destroying it (or exit(), or a fatal signal) gives the terminal back with
// the last screen left standing.
#pragma once

#include <memory>

#include "platform/clock.h"
#include "platform/platform.h"
#include "platform/printer.h"
#include "platform/printer_device.h"
#include "platform/terminal_display.h"
#include "platform/terminal_input.h"
#include "platform/terminal_launcher.h"
#include "platform/terminal_session.h"
#include "platform/terminal_speaker.h"

namespace krv {

class TerminalPlatform {
 public:
  // guard names the data folder the printer must not write into.
  explicit TerminalPlatform(const PrinterGuard& guard = {});
  TerminalPlatform(const TerminalPlatform&) = delete;
  TerminalPlatform& operator=(const TerminalPlatform&) = delete;

  Platform& platform() { return platform_; }
  TerminalSession& session() { return session_; }
  TerminalDisplay& display() { return display_; }
  TerminalLauncher& launcher() { return launcher_; }

 private:
  // Declared in the order they must be made: the session before everything
  // that draws or reads.
  SystemClock clock_;
  TerminalSession session_;
  TerminalInput input_;
  TerminalDisplay display_;
  TerminalSpeaker speaker_;
  std::unique_ptr<Printer> printer_;
  TerminalLauncher launcher_;
  Platform platform_;
};

}  // namespace krv
