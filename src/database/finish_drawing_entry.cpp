#include "database/finish_drawing_entry.h"

#include <string>

#include "data/files.h"
#include "data/game_type.h"
#include "ui/keys.h"
#include "ui/sounds.h"
#include "ui/window.h"

namespace krv {
namespace {

std::string SortingText(int gameType) {
  switch (gameType) {
    case 3: return "Sorting 3-Digit Database!";
    case 4: return "Sorting 4-Digit Database!";
    case 5: return "Sorting 5-Digit Database!";
    case 6: return "Sorting 6-Digit Database!";
    case 7: return "Sorting 7-Digit Database!";
    case 8: return "Sorting Bonusball Database!";
    default: return "";
  }
}

}  // namespace

void FinishDrawingEntry(Platform& p, SharedState& state) {
  if (state.entriesAdded <= 1) return;
  DrawWindow(
      p, {10, 20, 14, 60},
      {.colour = kWhiteOnBlue, .border = ShadeBorder(), .explode = true, .sound = kSoundSqueak});
  p.console.SetColor(31, 1);
  p.console.Locate(12, 0);
  CenterText(p, SortingText(state.gameType));
  p.Flush();

  const GameTypeInfo* info = FindGameType(state.gameType);
  const bool sortOn = info == nullptr || !info->digitGame || state.sortFlag != "N";
  const bool ordered = OrderDrawingFile(state.selectedName, sortOn);
  const bool catalogued = SortCatalog();
  if (!ordered || !catalogued) {
    // The drawings are safe at the end of the file; only their order is not.
    p.console.SetColor(15, 1);
    p.console.Locate(13, 0);
    CenterText(p, ordered ? " Catalogue not sorted! " : " Drawings not sorted! ");
    WaitKeyOrMouse(p, 36);
  }
}

}  // namespace krv
