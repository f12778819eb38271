#include "platform/screen_diff.h"

#include <algorithm>
#include <map>

#include "platform/cp437.h"

namespace krv {

namespace {

// What a scroll costs beside its new rows, in cells: the region set and
// restored, a cursor move and the scroll itself, about 30 bytes; with left
// and right margins set and cleared as well, about 45.
constexpr int kScrollOverhead = 30;
constexpr int kColumnScrollOverhead = 45;
// The farthest a region is scrolled at once; a page moved is drawn anew.
constexpr int kMostScrolledLines = 12;
// How many of the most promising scrolls are tried.
constexpr size_t kScrollsTried = 6;
// Fewer changed rows than this are not worth looking for a scroll.
constexpr int kFewestChangedRows = 3;

// What a cursor move to a run of cells costs, in bytes.
constexpr int kMoveCost = 8;

// What a change of colours costs, in bytes.
constexpr int kColourCost = 6;

// Whether two cells look alike on the terminal: the same, or blanks of one
// background where blanks show nothing else.
bool Alike(const ScreenCell& a, const ScreenCell& b, bool blanksByBackground) {
  if (a == b) return true;
  return blanksByBackground && a.ch == ' ' && b.ch == ' ' && (a.attr & 0x70) == (b.attr & 0x70) &&
         a.lightBackground == b.lightBackground;
}

bool RowsAlike(const ScreenRow& a, const ScreenRow& b, bool blanksByBackground) {
  for (size_t c = 0; c < a.size(); ++c)
    if (!Alike(a[c], b[c], blanksByBackground)) return false;
  return true;
}

// What sending row a over row b costs, roughly in bytes: the UTF-8 bytes
// of every cell that differs, a cursor move for every run of them (cells
// between runs close together are rewritten rather than moved over, at
// about two bytes a cell) and a change of colours where they change.
int SendCost(const ScreenRow& a, const ScreenRow& b, bool blanksByBackground) {
  int cost = 0;
  int lastDifferent = -kScreenCols;
  std::optional<ColorAttribute> colours;
  for (int c = 0; c < kScreenCols; ++c) {
    const ScreenCell& cell = a[static_cast<size_t>(c)];
    if (Alike(cell, b[static_cast<size_t>(c)], blanksByBackground)) continue;
    const int gap = c - lastDifferent - 1;
    cost +=
        static_cast<int>(Cp437ToUtf8(cell.ch).size()) + std::min(2 * std::max(gap, 0), kMoveCost);
    if (colours != cell.attr) cost += kColourCost;
    colours = cell.attr;
    lastDifferent = c;
  }
  return cost;
}

// The attribute by which blanks are counted: only the background where
// blanks show nothing else.
int BlankKey(const ScreenCell& cell, bool blanksByBackground) {
  return blanksByBackground ? cell.attr & 0x70 : cell.attr;
}

// The blank that most of the row's blanks in columns left..right are.
ScreenCell MostCommonBlank(const ScreenRow& row, int left, int right, bool blanksByBackground) {
  std::map<std::pair<int, bool>, int> blanks;
  for (int c = left; c <= right; ++c) {
    const ScreenCell& cell = row[static_cast<size_t>(c - 1)];
    if (cell.ch == ' ') ++blanks[{BlankKey(cell, blanksByBackground), cell.lightBackground}];
  }
  ScreenCell blank;
  int most = 0;
  for (const auto& [look, count] : blanks)
    if (count > most) {
      most = count;
      blank.attr = static_cast<ColorAttribute>(look.first);
      blank.lightBackground = look.second;
    }
  return blank;
}

// Row outside with columns left..right taken from inside.
ScreenRow Patched(const ScreenRow& outside, const ScreenRow& inside, int left, int right) {
  ScreenRow row = outside;
  std::copy(inside.begin() + (left - 1), inside.begin() + right, row.begin() + (left - 1));
  return row;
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

std::vector<RowScroll> ScreenDiff::FindScrolls(const Console& console,
                                               const std::optional<PointerOverlay>& pointer,
                                               ScrollAbilities abilities) const {
  if (!known_) return {};
  int damaged = 0;
  for (int r = 1; r <= kScreenRows; ++r) damaged += console.RowDamaged(r);
  if (damaged < kFewestChangedRows) return {};

  std::array<ScreenRow, kScreenRows> target;
  for (int r = 1; r <= kScreenRows; ++r)
    target[static_cast<size_t>(r - 1)] = Target(console, pointer, r);
  const ScreenRow unknown{};  // stands for a row of unknown cells: a cost like any
  // What the terminal shows on row s (1-25), as far as known.
  const auto shown = [&](int s) -> const ScreenRow& {
    return unknownRow_[static_cast<size_t>(s - 1)] ? unknown : sent_[static_cast<size_t>(s - 1)];
  };
  const auto targetRow = [&](int r) -> const ScreenRow& {
    return target[static_cast<size_t>(r - 1)];
  };
  std::array<int, kScreenRows + 1> plainSum{};  // plainSum[r]: rows 1..r sent as they are
  for (int r = 1; r <= kScreenRows; ++r)
    plainSum[static_cast<size_t>(r)] =
        plainSum[static_cast<size_t>(r - 1)] + SendCost(targetRow(r), shown(r), blanksAlike_);
  const auto sum = [](const std::array<int, kScreenRows + 1>& sums, int from, int to) {
    return sums[static_cast<size_t>(to)] - sums[static_cast<size_t>(from - 1)];
  };

  // The columns a scroll by lines moves with most gain, where the terminal
  // has margins: the band of columns over which the changed rows would show
  // more of what they need after the scroll than before it.
  const auto bestColumns = [&](int lines) -> std::optional<std::pair<int, int>> {
    std::array<int, kScreenCols> gain{};
    for (int r = 1; r <= kScreenRows; ++r) {
      const int from = r + lines;
      if (from < 1 || from > kScreenRows || RowsAlike(targetRow(r), shown(r), blanksAlike_))
        continue;
      for (int c = 0; c < kScreenCols; ++c) {
        const ScreenCell& want = targetRow(r)[static_cast<size_t>(c)];
        const int bytes = static_cast<int>(Cp437ToUtf8(want.ch).size());
        gain[static_cast<size_t>(c)] +=
            (Alike(want, shown(r)[static_cast<size_t>(c)], blanksAlike_) ? 0 : bytes) -
            (Alike(want, shown(from)[static_cast<size_t>(c)], blanksAlike_) ? 0 : bytes);
      }
    }
    int bestSum = 0, bestLeft = 0, bestRight = 0, runSum = 0, runLeft = 1;
    for (int c = 1; c <= kScreenCols; ++c) {
      if (runSum <= 0) {
        runSum = 0;
        runLeft = c;
      }
      runSum += gain[static_cast<size_t>(c - 1)];
      if (runSum > bestSum) {
        bestSum = runSum;
        bestLeft = runLeft;
        bestRight = c;
      }
    }
    if (bestSum <= 0) return std::nullopt;
    return std::pair{bestLeft, bestRight};
  };

  // The most promising scrolls, the best first: the estimate is rough, so
  // the encoder tries each.
  std::vector<std::pair<int, RowScroll>> best;
  const auto keep = [&best](int saving, const RowScroll& scroll) {
    if (saving <= 0) return;
    if (best.size() == kScrollsTried && saving <= best.back().first) return;
    best.emplace_back(saving, scroll);
    std::stable_sort(best.begin(), best.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    if (best.size() > kScrollsTried) best.pop_back();
  };
  // The best band of rows for a scroll by lines of columns left..right.
  const auto tryColumns = [&](int lines, int left, int right) {
    const bool whole = left == 1 && right == kScreenCols;
    const int n = lines > 0 ? lines : -lines;
    // movedSum[r]: rows 1..r when each shows, in the columns, the row lines
    // away (unknown where that row would come from outside the screen);
    // freshSum[r]: rows 1..r as new rows of the scroll, over blanks where
    // the terminal fills them, else over unknown cells.
    std::array<int, kScreenRows + 1> movedSum{};
    std::array<int, kScreenRows + 1> freshSum{};
    for (int r = 1; r <= kScreenRows; ++r) {
      const int s = r + lines;
      const ScreenRow& from = s >= 1 && s <= kScreenRows ? shown(s) : unknown;
      ScreenRow blanks;
      blanks.fill(MostCommonBlank(targetRow(r), left, right, blanksAlike_));
      const ScreenRow& fresh = abilities.freshRowsBlank ? blanks : unknown;
      const size_t i = static_cast<size_t>(r);
      movedSum[i] =
          movedSum[i - 1] +
          SendCost(targetRow(r), whole ? from : Patched(shown(r), from, left, right), blanksAlike_);
      freshSum[i] = freshSum[i - 1] +
                    SendCost(targetRow(r), whole ? fresh : Patched(shown(r), fresh, left, right),
                             blanksAlike_);
    }
    const int overhead = whole ? kScrollOverhead : kColumnScrollOverhead;
    for (int top = 1; top + n <= kScreenRows; ++top) {
      for (int bottom = top + n; bottom <= kScreenRows; ++bottom) {
        // The kept rows show the rows lines away; n rows are new.
        const int keptFrom = lines > 0 ? top : top + n;
        const int keptTo = lines > 0 ? bottom - n : bottom;
        const int freshFrom = lines > 0 ? bottom - n + 1 : top;
        const int saving = sum(plainSum, top, bottom) - sum(movedSum, keptFrom, keptTo) -
                           sum(freshSum, freshFrom, freshFrom + n - 1) - overhead;
        keep(saving, RowScroll{top, bottom, lines, left, right});
      }
    }
  };
  // The columns of the cells that change: those of a list window that moved.
  int firstChanged = kScreenCols + 1, lastChanged = 0;
  for (int r = 1; r <= kScreenRows; ++r)
    for (int c = 1; c <= kScreenCols; ++c)
      if (!Alike(targetRow(r)[static_cast<size_t>(c - 1)], shown(r)[static_cast<size_t>(c - 1)],
                 blanksAlike_)) {
        firstChanged = std::min(firstChanged, c);
        lastChanged = std::max(lastChanged, c);
      }
  const auto narrower = [](int left, int right) {
    return left < right && !(left == 1 && right == kScreenCols);
  };
  for (int lines = -kMostScrolledLines; lines <= kMostScrolledLines; ++lines) {
    if (lines == 0) continue;
    tryColumns(lines, 1, kScreenCols);
    if (!abilities.columns) continue;
    // Each candidate also a column narrower at either edge: a scroll bar or
    // a frame beside the list that does not move with it.
    std::vector<std::pair<int, int>> candidates;
    const auto add = [&](int left, int right) {
      for (const auto& [l, r] : {std::pair{left, right}, std::pair{left + 1, right},
                                 std::pair{left, right - 1}, std::pair{left + 1, right - 1}})
        if (narrower(l, r) &&
            std::find(candidates.begin(), candidates.end(), std::pair{l, r}) == candidates.end())
          candidates.emplace_back(l, r);
    };
    add(firstChanged, lastChanged);
    if (const auto columns = bestColumns(lines)) add(columns->first, columns->second);
    for (const auto& [left, right] : candidates) tryColumns(lines, left, right);
  }
  // Worth trying only where it seems to save a little at least.
  std::vector<RowScroll> scrolls;
  scrolls.reserve(best.size());
  for (const auto& [saving, scroll] : best) scrolls.push_back(scroll);
  return scrolls;
}

std::optional<ScreenCell> ScreenDiff::FreshBlank(const Console& console,
                                                 const RowScroll& scroll) const {
  const int n = scroll.lines > 0 ? scroll.lines : -scroll.lines;
  const int first = scroll.lines > 0 ? scroll.bottom - n + 1 : scroll.top;
  std::map<std::pair<int, bool>, int> blanks;  // by attribute and light background
  for (int r = first; r < first + n; ++r)
    for (int c = scroll.left; c <= scroll.right; ++c) {
      const ScreenCell cell = console.Cell(r, c);
      if (cell.ch == ' ') ++blanks[{BlankKey(cell, blanksAlike_), cell.lightBackground}];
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
  const bool whole = scroll.WholeRows();
  // Row r takes the scroll's columns of row from.
  const auto move = [&](int r, int from) {
    ScreenRow& row = sent_[index(r)];
    const ScreenRow& source = sent_[index(from)];
    std::copy(source.begin() + (scroll.left - 1), source.begin() + scroll.right,
              row.begin() + (scroll.left - 1));
    unknownRow_[index(r)] = unknownRow_[index(from)] || (!whole && unknownRow_[index(r)]);
  };
  if (scroll.lines > 0) {
    for (int r = scroll.top; r <= scroll.bottom - n; ++r) move(r, r + n);
  } else {
    for (int r = scroll.bottom; r >= scroll.top + n; --r) move(r, r - n);
  }
  const int first = scroll.lines > 0 ? scroll.bottom - n + 1 : scroll.top;
  for (int r = first; r < first + n; ++r) {
    ScreenRow& row = sent_[index(r)];
    if (fill) std::fill(row.begin() + (scroll.left - 1), row.begin() + scroll.right, *fill);
    unknownRow_[index(r)] = !fill || (!whole && unknownRow_[index(r)]);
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
      if (known_ && !unknownRow_[static_cast<size_t>(r - 1)] && Alike(sent, cell, blanksAlike_))
        continue;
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
