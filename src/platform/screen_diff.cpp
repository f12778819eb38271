#include "platform/screen_diff.h"

#include <algorithm>
#include <map>

#include "platform/cp437.h"

namespace krv {

namespace {

// What a scroll costs beside its new rows, in cells: the region set and
// restored, a cursor move and the scroll itself, about 30 bytes.
constexpr int kScrollOverhead = 30;
// The farthest a region is scrolled at once; a page moved is drawn anew.
constexpr int kMostScrolledLines = 12;
// Fewer changed rows than this are not worth looking for a scroll.
constexpr int kFewestChangedRows = 3;

// What a cursor move to a run of cells costs, in bytes.
constexpr int kMoveCost = 8;

// What sending row a over row b costs, roughly in bytes: the UTF-8 bytes
// of every cell that differs, and a cursor move for every run of them
// (cells between runs close together are rewritten rather than moved over,
// at about two bytes a cell).
int SendCost(const ScreenRow& a, const ScreenRow& b) {
  int cost = 0;
  int lastDifferent = -kScreenCols;
  for (int c = 0; c < kScreenCols; ++c) {
    const ScreenCell& cell = a[static_cast<size_t>(c)];
    if (cell == b[static_cast<size_t>(c)]) continue;
    const int gap = c - lastDifferent - 1;
    cost +=
        static_cast<int>(Cp437ToUtf8(cell.ch).size()) + std::min(2 * std::max(gap, 0), kMoveCost);
    lastDifferent = c;
  }
  return cost;
}

// The row of the blank that most of the row's blanks are.
ScreenRow MostCommonBlankRow(const ScreenRow& row) {
  std::map<std::pair<int, bool>, int> blanks;
  for (const ScreenCell& cell : row)
    if (cell.ch == ' ') ++blanks[{cell.attr, cell.lightBackground}];
  ScreenCell blank;
  int most = 0;
  for (const auto& [look, count] : blanks)
    if (count > most) {
      most = count;
      blank.attr = static_cast<ColorAttribute>(look.first);
      blank.lightBackground = look.second;
    }
  ScreenRow filled;
  filled.fill(blank);
  return filled;
}

}  // namespace

ScreenRow ScreenDiff::Target(const Console& console, const std::optional<PointerOverlay>& pointer,
                             int row) {
  ScreenRow cells;
  for (int c = 1; c <= kScreenCols; ++c) {
    ScreenCell cell = console.Cell(row, c);
    if (pointer && pointer->row == row && pointer->col == c)
      cell = PointerCell(cell, pointer->screenMask, pointer->pointerMask);
    cells[static_cast<size_t>(c - 1)] = cell;
  }
  return cells;
}

std::optional<RowScroll> ScreenDiff::FindScroll(const Console& console,
                                                const std::optional<PointerOverlay>& pointer,
                                                bool freshRowsBlank) const {
  if (!known_) return std::nullopt;
  int damaged = 0;
  for (int r = 1; r <= kScreenRows; ++r) damaged += console.RowDamaged(r);
  if (damaged < kFewestChangedRows) return std::nullopt;

  std::array<ScreenRow, kScreenRows> target;
  for (int r = 1; r <= kScreenRows; ++r)
    target[static_cast<size_t>(r - 1)] = Target(console, pointer, r);
  // cost(r, s): what sending row r costs when the terminal shows the sent
  // row s there (every cell where s is unknown).
  const ScreenRow unknown{};  // stands for a row of unknown cells: a cost like any
  const auto cost = [&](int r, int s) {
    const ScreenRow& shown =
        unknownRow_[static_cast<size_t>(s - 1)] ? unknown : sent_[static_cast<size_t>(s - 1)];
    return SendCost(target[static_cast<size_t>(r - 1)], shown);
  };
  // freshSum[r]: what rows 1..r cost as new rows of a scroll: over blanks,
  // or written whole where the terminal's new rows are unknown.
  std::array<int, kScreenRows + 1> freshSum{};
  for (int r = 1; r <= kScreenRows; ++r) {
    const ScreenRow& row = target[static_cast<size_t>(r - 1)];
    freshSum[static_cast<size_t>(r)] =
        freshSum[static_cast<size_t>(r - 1)] +
        (freshRowsBlank ? SendCost(row, MostCommonBlankRow(row)) : SendCost(row, unknown));
  }
  std::array<int, kScreenRows + 1> plainSum{};  // plainSum[r]: rows 1..r
  for (int r = 1; r <= kScreenRows; ++r)
    plainSum[static_cast<size_t>(r)] = plainSum[static_cast<size_t>(r - 1)] + cost(r, r);

  std::optional<RowScroll> best;
  int bestSaving = 0;
  for (int lines = -kMostScrolledLines; lines <= kMostScrolledLines; ++lines) {
    if (lines == 0) continue;
    const int n = lines > 0 ? lines : -lines;
    // movedSum[r]: cells of rows 1..r when each shows the sent row
    // lines away (all of a row that would come from outside the screen).
    std::array<int, kScreenRows + 1> movedSum{};
    for (int r = 1; r <= kScreenRows; ++r) {
      const int s = r + lines;
      movedSum[static_cast<size_t>(r)] = movedSum[static_cast<size_t>(r - 1)] +
                                         (s >= 1 && s <= kScreenRows ? cost(r, s) : kScreenCols);
    }
    const auto sum = [](const std::array<int, kScreenRows + 1>& sums, int from, int to) {
      return sums[static_cast<size_t>(to)] - sums[static_cast<size_t>(from - 1)];
    };
    for (int top = 1; top + n <= kScreenRows; ++top) {
      for (int bottom = top + n; bottom <= kScreenRows; ++bottom) {
        // The kept rows show the sent rows lines away; n rows are new.
        const int keptFrom = lines > 0 ? top : top + n;
        const int keptTo = lines > 0 ? bottom - n : bottom;
        const int freshFrom = lines > 0 ? bottom - n + 1 : top;
        const int saving = sum(plainSum, top, bottom) - sum(movedSum, keptFrom, keptTo) -
                           sum(freshSum, freshFrom, freshFrom + n - 1) - kScrollOverhead;
        if (saving > bestSaving) {
          bestSaving = saving;
          best = RowScroll{top, bottom, lines};
        }
      }
    }
  }
  // Worth trying only where it seems to save a little at least.
  if (bestSaving <= 0) return std::nullopt;
  return best;
}

std::optional<ScreenCell> ScreenDiff::FreshBlank(const Console& console,
                                                 const RowScroll& scroll) const {
  const int n = scroll.lines > 0 ? scroll.lines : -scroll.lines;
  const int first = scroll.lines > 0 ? scroll.bottom - n + 1 : scroll.top;
  std::map<std::pair<int, bool>, int> blanks;  // by attribute and light background
  for (int r = first; r < first + n; ++r)
    for (int c = 1; c <= kScreenCols; ++c) {
      const ScreenCell cell = console.Cell(r, c);
      if (cell.ch == ' ') ++blanks[{cell.attr, cell.lightBackground}];
    }
  if (blanks.empty()) return std::nullopt;
  auto most = blanks.begin();
  for (auto it = blanks.begin(); it != blanks.end(); ++it)
    if (it->second > most->second) most = it;
  ScreenCell blank;
  blank.ch = ' ';
  blank.attr = static_cast<ColorAttribute>(most->first.first);
  blank.lightBackground = most->first.second;
  return blank;
}

void ScreenDiff::Scrolled(const RowScroll& scroll, const std::optional<ScreenCell>& fill) {
  const int n = scroll.lines > 0 ? scroll.lines : -scroll.lines;
  const auto index = [](int row) { return static_cast<size_t>(row - 1); };
  if (scroll.lines > 0) {
    for (int r = scroll.top; r <= scroll.bottom - n; ++r) {
      sent_[index(r)] = sent_[index(r + n)];
      unknownRow_[index(r)] = unknownRow_[index(r + n)];
    }
  } else {
    for (int r = scroll.bottom; r >= scroll.top + n; --r) {
      sent_[index(r)] = sent_[index(r - n)];
      unknownRow_[index(r)] = unknownRow_[index(r - n)];
    }
  }
  const int first = scroll.lines > 0 ? scroll.bottom - n + 1 : scroll.top;
  for (int r = first; r < first + n; ++r) {
    if (fill) sent_[index(r)].fill(*fill);
    unknownRow_[index(r)] = !fill;
  }
  for (int r = scroll.top; r <= scroll.bottom; ++r) lookAgain_[index(r)] = true;
}

std::vector<CellChange> ScreenDiff::Update(Console& console,
                                           const std::optional<PointerOverlay>& pointer) {
  std::array<bool, kScreenRows + 1> look{};
  for (int r = 1; r <= kScreenRows; ++r)
    look[r] = !known_ || console.RowDamaged(r) || lookAgain_[static_cast<size_t>(r - 1)];
  // The pointer is not in the console: its old and new rows change without
  // the console knowing.
  auto lookAt = [&look](const std::optional<PointerOverlay>& p) {
    if (p && p->row >= 1 && p->row <= kScreenRows) look[p->row] = true;
  };
  lookAt(lastPointer_);
  lookAt(pointer);

  std::vector<CellChange> changes;
  for (int r = 1; r <= kScreenRows; ++r) {
    if (!look[r]) continue;
    for (int c = 1; c <= kScreenCols; ++c) {
      ScreenCell cell = console.Cell(r, c);
      if (pointer && pointer->row == r && pointer->col == c) {
        cell = PointerCell(cell, pointer->screenMask, pointer->pointerMask);
      }
      ScreenCell& sent = sent_[r - 1][c - 1];
      if (known_ && !unknownRow_[static_cast<size_t>(r - 1)] && sent == cell) continue;
      sent = cell;
      changes.push_back({r, c, cell});
    }
  }
  known_ = true;
  unknownRow_.fill(false);
  lookAgain_.fill(false);
  lastPointer_ = pointer;
  console.ClearDamage();
  return changes;
}

}  // namespace krv
