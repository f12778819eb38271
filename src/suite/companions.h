// Handing control to a companion program (TEPIDAR, krv_cal, krv_help, or
// the outside MIDPOINT) and back to the main program. The program found
// beside the running one replaces it, with the hand-off record.
#pragma once

#include <string>

#include "platform/platform.h"
#include "suite/shared_state.h"

namespace krv {

inline constexpr char kHotAndColdProgram[] = "TEPIDAR";
inline constexpr char kCalendarProgram[] = "krv_cal";
inline constexpr char kHelpProgram[] = "krv_help";
inline constexpr char kAveragePositionProgram[] = "MIDPOINT";
inline constexpr char kMainProgram[] = "KRV30";

// Sets startedByMain and starts program from the folder of the running
// program in its place. Returns only when that failed: the notice naming the
// program has been shown and state is as it was before the call.
void StartCompanion(Platform& p, SharedState& state, const std::string& program);
// The same with the folder to look in given.
void StartCompanionFrom(Platform& p, SharedState& state, const std::string& program,
                        const std::string& folder);

// For the companions: sets returningFromCompanion and starts the main program
// from their own folder in their place. Returns false when that failed.
bool HandBackToMain(Platform& p, SharedState& state);
// The same with the folder of the main program given.
bool HandBackToMainFrom(Platform& p, SharedState& state, const std::string& folder);

}  // namespace krv
