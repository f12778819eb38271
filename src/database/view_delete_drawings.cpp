// View Numbers In A Database and Delete Numbers In A Database: every drawing
// of the selected database as a scrolling list, and the drawing chosen
// removed.
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "data/files.h"
#include "data/line_form.h"
#include "data/records.h"
#include "database/database_commands.h"
#include "suite/folder_change.h"
#include "suite/main_screen.h"
#include "suite/notices.h"
#include "ui/mouse.h"
#include "ui/scroll_menu.h"

namespace krv {
namespace {

int ListWidth(GameType gameType) {
  switch (gameType) {
    case GameType::Digit3:
      return 21;
    case GameType::Digit4:
      return 22;
    case GameType::Lotto5:
      return 32;
    case GameType::Lotto6:
      return 35;
    case GameType::Lotto7:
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
  std::string item(1, ' ');
  item.append(Part(key, 4, 2)).append("/").append(Part(key, 6, 2)).append("/");
  item.append(Part(key, 0, 4)).append("  ").append(drawing.numbers);
  return item;
}

// The drawings of a file as the list needs them: the file's text and where
// each record's two fields stand in it, 12 bytes a drawing.
class DrawingIndex {
 public:
  // False when the text is too long for the index's offsets (4 GiB).
  bool Read(std::string text) {
    text_ = std::move(text);
    if (text_.size() > std::numeric_limits<std::uint32_t>::max()) return false;
    const auto lines = std::max(std::count(text_.begin(), text_.end(), '\n'),
                                std::count(text_.begin(), text_.end(), '\r'));
    records_.reserve(static_cast<size_t>(lines) + 1);
    LineReader reader(text_);
    std::array<std::string_view, 2> fields;
    while (reader.Next(fields)) {
      // A field of a hand-edited line may be no view into the text (or
      // longer than the index holds): then the index refuses the file.
      const Field date = FieldOf(fields[0]), numbers = FieldOf(fields[1]);
      if (!date.valid || !numbers.valid) return false;
      records_.push_back({date.at, numbers.at, date.length, numbers.length});
    }
    return true;
  }
  size_t size() const { return records_.size(); }
  Drawing operator[](size_t i) const {
    const Record& r = records_[i];
    return {text_.substr(r.dateAt, r.dateLength), text_.substr(r.numbersAt, r.numbersLength)};
  }
  bool DateEmpty(size_t i) const { return records_[i].dateLength == 0; }
  const std::string& Text() const { return text_; }

 private:
  struct Record {
    std::uint32_t dateAt, numbersAt;
    std::uint16_t dateLength, numbersLength;
  };
  struct Field {
    std::uint32_t at = 0;
    std::uint16_t length = 0;
    bool valid = false;
  };
  Field FieldOf(std::string_view field) const {
    if (field.empty()) return {0, 0, true};
    const char* begin = text_.data();
    if (field.data() < begin || field.data() + field.size() > begin + text_.size() ||
        field.size() > std::numeric_limits<std::uint16_t>::max())
      return {};
    return {static_cast<std::uint32_t>(field.data() - begin),
            static_cast<std::uint16_t>(field.size()), true};
  }

  std::string text_;
  std::vector<Record> records_;
};

// "03/15/1997 047", as the notices name a drawing.
std::string ShownDrawing(const Drawing& drawing) {
  const std::string& key = drawing.dateKey;
  return Part(key, 4, 2) + "/" + Part(key, 6, 2) + "/" + Part(key, 0, 4) + " " + drawing.numbers;
}

bool DateEmpty(const DrawingIndex& drawings, size_t i) { return drawings.DateEmpty(i); }
bool DateEmpty(const std::vector<Drawing>& drawings, size_t i) {
  return drawings[i].dateKey.empty();
}

// The drawing chosen from the list of the drawings, or nothing when there
// is no list or the user cancelled.
template <typename Drawings>
bool ChooseFrom(Platform& p, const SharedState& state, const Drawings& drawings,
                Drawing& chosenDrawing) {
  for (size_t i = 0; i < drawings.size(); ++i)
    if (DateEmpty(drawings, i)) return false;
  if (GameTypeNumber(state.gameType) < 1) {
    ShowNoDatabases(p, state);
    return false;
  }
  // An empty file has nothing to list: back to the main screen.
  if (drawings.size() == 0) return false;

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

// The drawing chosen from the list of the selected database's drawings.
bool ChooseDrawing(Platform& p, const SharedState& state, Drawing& chosenDrawing) {
  if (state.selectedName.empty()) {
    ShowNoSelection(p, state);
    return false;
  }
  FileResult read;
  DrawingIndex drawings;
  const bool indexed = drawings.Read(ReadDrawingText(state.dataFolder, state.selectedName, &read));
  ShowReadProblem(p, read);
  // Beyond what the index holds: every drawing parsed whole instead.
  if (!indexed) return ChooseFrom(p, state, ParseDrawings(drawings.Text()), chosenDrawing);
  return ChooseFrom(p, state, drawings, chosenDrawing);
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
