// View Numbers In A Database and Delete Numbers In A Database: every drawing
// of the selected database as a scrolling list, and the drawing chosen
// removed.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "data/files.h"
#include "database/database_commands.h"
#include "suite/folder_change.h"
#include "suite/main_screen.h"
#include "suite/notices.h"
#include "ui/mouse.h"
#include "ui/scroll_menu.h"

namespace krv {
namespace {

int ListWidth(int gameType) {
  switch (gameType) {
    case 3:
      return 21;
    case 4:
      return 22;
    case 5:
      return 32;
    case 6:
      return 35;
    case 7:
      return 38;
    default:
      return 39;
  }
}

std::string Part(const std::string& text, size_t pos, size_t length) {
  return pos < text.size() ? text.substr(pos, length) : "";
}

// " 03/15/1997  047": the date key YYYYMMDD shown as MM/DD/YYYY.
std::string DrawingListItem(const Drawing& drawing) {
  const std::string& key = drawing.dateKey;
  return " " + Part(key, 4, 2) + "/" + Part(key, 6, 2) + "/" + Part(key, 0, 4) + "  " +
         drawing.numbers;
}

// "03/15/1997 047", as the notices name a drawing.
std::string ShownDrawing(const Drawing& drawing) {
  const std::string& key = drawing.dateKey;
  return Part(key, 4, 2) + "/" + Part(key, 6, 2) + "/" + Part(key, 0, 4) + " " + drawing.numbers;
}

// The drawing chosen from the list of the selected database's drawings, or
// nothing when there is no list or the user cancelled.
bool ChooseDrawing(Platform& p, const SharedState& state, Drawing& chosenDrawing) {
  if (state.selectedName.empty()) {
    ShowNoSelection(p, state);
    return false;
  }
  FileResult read;
  const std::vector<Drawing> drawings = ReadDrawings(state.dataFolder, state.selectedName, &read);
  ShowReadProblem(p, read);
  for (const Drawing& drawing : drawings)
    if (drawing.dateKey.empty()) return false;
  if (state.gameType < 1) {
    ShowNoDatabases(p, state);
    return false;
  }
  // An empty file has nothing to list: back to the main screen.
  if (drawings.empty()) return false;

  // A long hand-written name is cut so that the file ending and the count
  // still fit inside the list's frame.
  const int width = ListWidth(state.gameType);
  const std::string count = ".KRV (" + std::to_string(drawings.size()) + ")";
  const size_t room = static_cast<size_t>(std::max(0, width - 2 - static_cast<int>(count.size())));
  const std::string title = state.selectedName.substr(0, room) + count;
  int ax = 4, bx = 0, cx = 25, dx = 25;
  MouseCall(p, ax, bx, cx, dx);
  // Only the rows shown are made into texts: the list keeps no copy of the
  // drawings beside the ones read.
  const auto item = [&drawings](int i) {
    return DrawingListItem(drawings[static_cast<size_t>(i - 1)]);
  };
  const int chosen = ScrollMenu(p, static_cast<int>(drawings.size()), item,
                                {.title = title,
                                 .top = 3,
                                 .left = 3,
                                 .visibleRows = 17,
                                 .width = width,
                                 .normal = kBlackOnCyan,
                                 .highlight = kWhiteOnBlack,
                                 .titleColour = kYellowOnBlack,
                                 .mouse = kMouseEnabled == 1,
                                 .sound = state.soundMode,
                                 .flash = true})
                         .item;
  if (chosen < 1 || chosen > static_cast<int>(drawings.size())) return false;
  chosenDrawing = drawings[static_cast<size_t>(chosen - 1)];
  return true;
}

}  // namespace

void ViewDrawings(Platform& p, SharedState& state) {
  Drawing unused;
  ChooseDrawing(p, state, unused);
  DrawMainScreen(p, state);
}

void DeleteDrawing(Platform& p, SharedState& state) {
  Drawing drawing;
  if (ChooseDrawing(p, state, drawing)) {
    // Every record equal in date and numbers goes, the bonus part included.
    const std::string what = "delete " + ShownDrawing(drawing);
    if (const std::optional<FolderLock> lock = LockDataFolder(p, state, what)) {
      const FileResult removed =
          RemoveDrawing(*lock, state.selectedName, drawing.dateKey, drawing.numbers);
      if (!removed.ok()) ShowChangeFailed(p, what, removed);
    }
  }
  DrawMainScreen(p, state);
}

}  // namespace krv
