#include "platform/terminal_platform.h"

#include "platform/printer_device.h"

namespace krv {

TerminalPlatform::TerminalPlatform(const PrinterGuard& guard)
    : input_(clock_),
      display_(session_),
      speaker_(display_, SystemSoundOutput()),
      printer_(MakeSystemPrinter(guard)),
      launcher_(&session_),
      platform_(clock_, input_, display_, speaker_, *printer_, launcher_) {
  launcher_.SetBeforeHandOff([this] { platform_.Flush(); });
  input_.OnHangUp(EndAfterHangUp);
}

}  // namespace krv
