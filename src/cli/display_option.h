// The analysis options of analyze and backtest: how many drawings, and the
// display, named by its pick size as the display pop-up of KRV30 lists it.
#pragma once

#include <optional>
#include <string>

#include "analysis/digit_sets.h"
#include "cli/data_access.h"

namespace krv {

inline constexpr int kFewestEntries = 10;

struct AnalysisChoice {
  int item = 1;        // the display pop-up item, 1-based
  int pickSize = 0;    // P
  DigitChoice digits;  // the digit games' play of the item
};

// The help text of --display.
std::string DisplayOptionHelp();

// The display named by text: a pick size of the game's display items, for
// the digit games "criss" for the criss cross; empty for the first item,
// the straight game. Anything else is a usage error listing the choices.
AnalysisChoice ChooseDisplay(const Database& database, const std::string& text);

// The display as --display names it: its pick size, or "criss".
std::string DisplayWord(const AnalysisChoice& choice);

// N for --last: 10 up to the drawings stored (all when not given); a
// database of fewer than 10 drawings cannot be analysed, as in KRV30.
int EntriesToAnalyze(const Database& database, const std::optional<int>& last);

}  // namespace krv
