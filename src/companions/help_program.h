// krv_help, the help program: the help screen with its scrolling topic
// menu; a chosen topic is shown in the topic viewer and the help screen
// comes back; Esc or the right mouse button hands back to the main program.
#pragma once

#include <string>

#include "companions/topic_viewer.h"
#include "platform/platform.h"
#include "suite/shared_state.h"

namespace krv {

struct HelpOptions {
  std::string topicFolder;  // where TOPIC01.HLP ... lie
  TopicViewer viewer;
  std::string mainFolder;  // where KRV30 is started from
};

// The four lines of the green box.
extern const char* const kHelpNoticeLines[4];

// The blue help window with its texts and the green notice box.
void DrawHelpScreen(Platform& p, int sound);

// The whole program once the hand-off is taken: the refusal when the main
// program did not start it (result 1), else the help screen and topics
// until the user leaves, then the hand-back (returning only when it failed).
int RunHelp(Platform& p, SharedState& state, const HelpOptions& options);

}  // namespace krv
