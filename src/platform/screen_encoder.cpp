#include "platform/screen_encoder.h"

#include <algorithm>

#include "platform/cp437.h"
#include "platform/cp437_narrow.h"

namespace krv {

namespace {

bool StartsWith(std::string_view s, std::string_view prefix) {
  return !prefix.empty() && s.substr(0, prefix.size()) == prefix;
}

bool EndsWith(std::string_view s, std::string_view suffix) {
  return !suffix.empty() && s.size() >= suffix.size() &&
         s.substr(s.size() - suffix.size()) == suffix;
}

// The parameters of a plain SGR sequence (ESC [ digits and ; m).
std::optional<std::string_view> SgrParameters(std::string_view s) {
  if (s.size() < 3 || s[0] != '\033' || s[1] != '[' || s.back() != 'm') return std::nullopt;
  const std::string_view params = s.substr(2, s.size() - 3);
  for (char c : params)
    if (!(c >= '0' && c <= '9') && c != ';') return std::nullopt;
  return params;
}

// The display's tab stops stand every this many columns.
constexpr int kTabWidth = 8;

// In the line-drawing set the characters from '_' to '~' are lines; the
// others show as themselves, so text of them needs no switch back.
bool NeedsNormalSet(std::string_view text) {
  for (char ch : text) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c >= 0x5F) return true;
  }
  return false;
}

}  // namespace

ScreenEncoder::ScreenEncoder(TerminalCodes codes, GlyphSet glyphs)
    : codes_(std::move(codes)), glyphs_(glyphs) {
  const std::string& reset = codes_.resetAttributes;
  const std::string& exit = codes_.exitLineDrawing;
  resetIncludesExit_ = !exit.empty() && reset.find(exit) != std::string::npos;
  resetAttributesOnly_ = reset;
  if (StartsWith(reset, exit))
    resetAttributesOnly_ = reset.substr(exit.size());
  else if (EndsWith(reset, exit))
    resetAttributesOnly_ = reset.substr(0, reset.size() - exit.size());
  for (int code = 0; code < 256; ++code) {
    const NarrowGlyph glyph = Cp437Narrow(static_cast<unsigned char>(code));
    const bool line = glyph.line != 0 && codes_.HasLine(glyph.line);
    narrowLine_[static_cast<size_t>(code)] = line;
    narrow_[static_cast<size_t>(code)] = std::string(
        1, line ? codes_.lineDrawing[static_cast<unsigned char>(glyph.line)] : glyph.ascii);
  }
}

void ScreenEncoder::SetTerminalSize(int rows, int cols) {
  rows_ = rows;
  cols_ = cols;
}

void ScreenEncoder::Forget() {
  state_ = State{};
  cursorMode_ = -1;
  tabsSet_ = false;
}

ScreenEncoder::Look ScreenEncoder::LookOf(const ScreenCell& cell) const {
  const ColorAttribute attr = cell.attr;
  const int fg = attr & 15;
  const int bg = (attr >> 4) & 7;
  Look look;
  look.blink = (attr & 128) != 0 && !codes_.blink.empty();
  if (codes_.colours >= 8) {
    look.fg = codes_.colours >= 16 ? fg : (fg & 7);
    // A light background (8-15) where the terminal has sixteen colours.
    look.bg = cell.lightBackground && codes_.colours >= 16 ? bg + 8 : bg;
    // Eight colours: the bright foregrounds as bold.
    look.bold = codes_.colours < 16 && fg >= 8 && !codes_.bold.empty();
  } else {
    // Monochrome: light text on dark, reversed where the background is lit.
    look.bold = fg >= 8 && !codes_.bold.empty();
    look.reverse = (bg == 7 || (bg != 0 && (fg & 7) == 0)) && !codes_.reverse.empty();
  }
  return look;
}

ScreenEncoder::Glyph ScreenEncoder::GlyphOf(std::uint8_t code) const {
  Glyph glyph;
  if (glyphs_ == GlyphSet::kUnicode) {
    glyph.text = Cp437ToUtf8(code);
  } else {
    glyph.text = narrow_[code];
    glyph.line = narrowLine_[code];
  }
  glyph.blank = !glyph.line && glyph.text == " ";
  return glyph;
}

bool ScreenEncoder::Erasable(const ScreenCell& cell) const {
  if (!GlyphOf(cell.ch).blank) return false;
  if (codes_.eraseLine.empty() && codes_.eraseChars.empty()) return false;
  // With colours only a terminal that erases in the current background will
  // do; without them an erased cell is a plain one, right unless reversed.
  return codes_.colours >= 8 ? codes_.backgroundErase : !LookOf(cell).reverse;
}

void ScreenEncoder::AppendAttribute(std::string_view code, size_t mergeFrom,
                                    std::string& out) const {
  if (code.empty()) return;
  // Two SGR sequences in a row become one: ESC[0;34m for ESC[m ESC[34m.
  const auto params = SgrParameters(code);
  const size_t escape = out.rfind('\033');
  if (params && escape != std::string::npos && escape >= mergeFrom) {
    if (const auto before = SgrParameters(std::string_view(out).substr(escape))) {
      std::string merged = "\033[";
      merged += before->empty() ? "0" : std::string(*before);
      merged += ';';
      merged += params->empty() ? "0" : std::string(*params);
      merged += 'm';
      out.replace(escape, std::string::npos, merged);
      return;
    }
  }
  out += code;
}

void ScreenEncoder::Reset(std::string& out) {
  if (state_.set == Set::kNormal) {
    out += resetAttributesOnly_;
  } else {
    out += codes_.resetAttributes;
    if (resetIncludesExit_) state_.set = Set::kNormal;
  }
  state_.look = Look{};
}

void ScreenEncoder::SetLook(const Look& want, bool blank, std::string& out) {
  Look target = want;
  if (blank && state_.look) {
    // A blank shows only its background (and, without colours, reversal).
    target = *state_.look;
    target.bg = want.bg;
    target.reverse = want.reverse;
  }
  if (state_.look && *state_.look == target) return;
  const size_t mergeFrom = out.size();
  const Look* now = state_.look ? &*state_.look : nullptr;
  const bool reset = now == nullptr || (now->bold && !target.bold) ||
                     (now->blink && !target.blink) || (now->reverse && !target.reverse) ||
                     (now->fg >= 0 && target.fg < 0) || (now->bg >= 0 && target.bg < 0);
  if (reset) Reset(out);
  const Look current = *state_.look;
  if (target.bold && !current.bold) AppendAttribute(codes_.bold, mergeFrom, out);
  if (target.blink && !current.blink) AppendAttribute(codes_.blink, mergeFrom, out);
  if (target.reverse && !current.reverse) AppendAttribute(codes_.reverse, mergeFrom, out);
  if (target.fg >= 0 && target.fg != current.fg)
    AppendAttribute(codes_.foreground[static_cast<size_t>(target.fg)], mergeFrom, out);
  if (target.bg >= 0 && target.bg != current.bg)
    AppendAttribute(codes_.background[static_cast<size_t>(target.bg)], mergeFrom, out);
  state_.look = target;
}

std::optional<ScreenEncoder::Look> ScreenEncoder::TextAfterBlanks(int col, const ScreenRow& target,
                                                                  const RowChanges& changed) const {
  const Look blank = LookOf(target[static_cast<size_t>(col - 1)]);
  for (int c = col; c <= kScreenCols && changed[static_cast<size_t>(c - 1)]; ++c) {
    const ScreenCell& cell = target[static_cast<size_t>(c - 1)];
    const Look look = LookOf(cell);
    if (look.bg != blank.bg || look.reverse != blank.reverse) return std::nullopt;
    if (!GlyphOf(cell.ch).blank) return look;
  }
  return std::nullopt;
}

void ScreenEncoder::Put(int row, int col, const ScreenCell& cell, std::string& out,
                        const std::optional<Look>& textAfter) {
  const Glyph glyph = GlyphOf(cell.ch);
  // A terminal that wraps at once would scroll after its bottom-right cell:
  // that one is written with the wrap turned off, or not at all.
  const bool lastCell = codes_.autoWrap && !codes_.lateWrap && row == rows_ && col == cols_;
  if (lastCell && (codes_.wrapOff.empty() || codes_.wrapOn.empty())) return;
  const Look look = LookOf(cell);
  if (glyph.blank && textAfter && textAfter->bg == look.bg && textAfter->reverse == look.reverse)
    SetLook(*textAfter, false, out);
  else
    SetLook(look, glyph.blank, out);
  if (glyph.line) {
    if (state_.set != Set::kLines) {
      out += codes_.enterLineDrawing;
      state_.set = Set::kLines;
    }
  } else if (state_.set != Set::kNormal &&
             (state_.set == Set::kUnknown || NeedsNormalSet(glyph.text))) {
    out += codes_.exitLineDrawing;
    state_.set = Set::kNormal;
  }
  if (lastCell) out += codes_.wrapOff;
  out += glyph.text;
  if (lastCell) {
    out += codes_.wrapOn;
    state_.row = 0;
  } else if (col >= cols_) {
    // At the right edge the cursor waits to wrap (or stays, without wrap).
    state_.row = codes_.autoWrap ? 0 : row;
    state_.col = cols_;
  } else {
    state_.row = row;
    state_.col = col + 1;
  }
}

std::string ScreenEncoder::AlongRow(int from, int to) const {
  std::string best;  // empty: no way along the row
  const auto consider = [&best](std::string_view code) {
    if (!code.empty() && (best.empty() || code.size() < best.size())) best = code;
  };
  if (!codes_.column.empty()) consider(codes_.column[static_cast<size_t>(to - 1)]);
  if (to > from && !codes_.right.empty())
    consider(codes_.right[static_cast<size_t>(to - from - 1)]);
  if (to < from) {
    if (from - to <= 3 && !codes_.cursorLeft.empty()) {
      std::string steps;
      for (int i = from; i > to; --i) steps += codes_.cursorLeft;
      consider(steps);
    }
    if (!codes_.left.empty()) consider(codes_.left[static_cast<size_t>(from - to - 1)]);
  }
  if (to == 1) consider(codes_.carriageReturn);
  if (TabStop(to)) {
    // A tab a stop: from here, or from the row's start.
    const int stops = (to - 1) / kTabWidth;
    if (to > from) consider(std::string(static_cast<size_t>(stops - (from - 1) / kTabWidth), '\t'));
    if (!codes_.carriageReturn.empty())
      consider(codes_.carriageReturn + std::string(static_cast<size_t>(stops), '\t'));
  }
  return best;
}

bool ScreenEncoder::TabStop(int col) const {
  return tabsSet_ && col > 1 && (col - 1) % kTabWidth == 0 && col <= std::min(kScreenCols, cols_);
}

std::string ScreenEncoder::BestMove(int row, int col) const {
  if (state_.row == row && state_.col == col) return {};
  std::string best = codes_.CursorTo(row, col);
  const auto consider = [&best](const std::string& code) {
    if (!code.empty() && code.size() < best.size()) best = code;
  };
  if (row == 1 && col == 1) consider(codes_.home);
  if (state_.row == row) {
    consider(AlongRow(state_.col, col));
  } else if (state_.row != 0 && state_.col == col && !codes_.row.empty()) {
    consider(codes_.row[static_cast<size_t>(row - 1)]);
  }
  // One row down, then along the row.
  if (state_.row != 0 && row == state_.row + 1 && !codes_.cursorDown.empty()) {
    if (state_.col == col) {
      consider(codes_.cursorDown);
    } else if (const std::string along = AlongRow(state_.col, col); !along.empty()) {
      consider(codes_.cursorDown + along);
    }
  }
  return best;
}

ScreenEncoder::Approach ScreenEncoder::ApproachOf(int row, int col, const ScreenRow& target) {
  const State saved = state_;
  // A move to from, then the cells from there to col written.
  const auto costFrom = [&](int from, size_t move) {
    state_.row = row;
    state_.col = from;
    const size_t cost = move + RewriteCost(row, from, col + 1, target);
    state_ = saved;
    return cost;
  };
  Approach best{col, costFrom(col, BestMove(row, col).size())};
  if (state_.row == row && state_.col == col) return best;
  for (int from = std::max(1, col - kTabWidth); from < col; ++from) {
    const size_t move = BestMove(row, from).size();
    if (move >= best.cost) continue;
    if (const size_t cost = costFrom(from, move); cost < best.cost) best = {from, cost};
  }
  return best;
}

void ScreenEncoder::ApproachTo(int row, int col, const ScreenRow& target, std::string& out) {
  const int from = ApproachOf(row, col, target).from;
  MoveTo(row, from, out);
  for (int c = from; c < col; ++c) Put(row, c, target[static_cast<size_t>(c - 1)], out);
}

void ScreenEncoder::MoveTo(int row, int col, std::string& out) {
  out += BestMove(row, col);
  state_.row = row;
  state_.col = col;
}

size_t ScreenEncoder::RewriteCost(int row, int from, int to, const ScreenRow& target) {
  const State saved = state_;
  std::string scratch;
  for (int c = from; c < to; ++c) Put(row, c, target[static_cast<size_t>(c - 1)], scratch);
  state_ = saved;
  return scratch.size();
}

int ScreenEncoder::Erase(int row, int col, int last, const ScreenRow& target,
                         const RowChanges& changed, std::string& out) {
  const ScreenCell& first = target[static_cast<size_t>(col - 1)];
  if (!Erasable(first)) return 0;
  const Look look = LookOf(first);
  const auto sameBlank = [&](int c) {
    const ScreenCell& cell = target[static_cast<size_t>(c - 1)];
    const Look other = LookOf(cell);
    return Erasable(cell) && other.bg == look.bg && other.reverse == look.reverse;
  };
  int end = col;  // the run of like blanks: col .. end
  while (end < kScreenCols && sameBlank(end + 1)) ++end;
  int lastChanged = col;
  for (int c = col; c <= end; ++c)
    if (changed[static_cast<size_t>(c - 1)]) lastChanged = c;
  int next = 0;  // the next cell to send after the run
  for (int c = end + 1; c <= last && next == 0; ++c)
    if (changed[static_cast<size_t>(c - 1)]) next = c;
  const int count = lastChanged - col + 1;

  const State saved = state_;
  const std::string move = BestMove(row, col);
  state_.row = row;
  state_.col = col;
  const State atRun = state_;
  // Spaces: the cursor ends behind them.
  std::string spaces;
  // The text sent next, where it shares the blanks' background, lends them
  // its colours (written or erased): one change of colour for both.
  const std::optional<Look> textNext = next ? TextAfterBlanks(next, target, changed) : std::nullopt;
  for (int c = col; c <= lastChanged; ++c)
    Put(row, c, target[static_cast<size_t>(c - 1)], spaces, textNext);
  size_t spacesCost = spaces.size();
  if (next) {
    // Then on to the next change: a move, or the cells up to it rewritten.
    const int behind = lastChanged + 1;
    spacesCost += std::min(BestMove(row, next).size(), state_.row == row && state_.col == behind
                                                           ? RewriteCost(row, behind, next, target)
                                                           : std::string::npos);
  }
  state_ = atRun;
  // An erase of count characters, or of the rest of the line where the run
  // reaches the terminal's right edge; the cursor stays where it was.
  std::string erase;
  if (textNext && textNext->bg == look.bg && textNext->reverse == look.reverse)
    SetLook(*textNext, false, erase);
  else
    SetLook(look, true, erase);
  const State looked = state_;
  size_t eraseCost = std::string::npos;
  bool toEnd = false;
  if (end == kScreenCols && cols_ == kScreenCols && !codes_.eraseLine.empty()) {
    erase += codes_.eraseLine;
    eraseCost = erase.size();
    toEnd = true;
  } else if (!codes_.eraseChars.empty()) {
    erase += codes_.eraseChars[static_cast<size_t>(count - 1)];
    eraseCost = erase.size() + (next ? BestMove(row, next).size() : 0);
  }
  if (eraseCost >= spacesCost) {
    // Left to the caller, cell by cell; the move it makes is the same.
    state_ = saved;
    return 0;
  }
  out += move;
  out += erase;
  state_ = looked;
  return toEnd ? kScreenCols + 1 : lastChanged + 1;
}

void ScreenEncoder::Row(int row, const ScreenRow& target, const RowChanges& changed,
                        std::string& out) {
  int first = 0;
  int last = 0;
  for (int c = 1; c <= kScreenCols; ++c) {
    if (!changed[static_cast<size_t>(c - 1)]) continue;
    if (first == 0) first = c;
    last = c;
  }
  if (first == 0) return;
  int c = first;
  while (c <= last) {
    if (!changed[static_cast<size_t>(c - 1)]) {
      // Cells the terminal already shows: rewritten when that is shorter
      // than moving over them (or over some of them).
      int next = c;
      while (!changed[static_cast<size_t>(next - 1)]) ++next;
      if (state_.row == row && state_.col == c &&
          RewriteCost(row, c, next + 1, target) <= ApproachOf(row, next, target).cost) {
        for (; c < next; ++c) Put(row, c, target[static_cast<size_t>(c - 1)], out);
      }
      c = next;
      continue;
    }
    if (const int after = Erase(row, c, last, target, changed, out)) {
      c = after;
      continue;
    }
    ApproachTo(row, c, target, out);
    Put(row, c, target[static_cast<size_t>(c - 1)], out, TextAfterBlanks(c, target, changed));
    ++c;
  }
}

namespace {

// Strips are at most this wide and at least this tall.
constexpr int kWidestStrip = 3;
constexpr int kShortestStrip = 4;

// The background a cell shows.
int BackgroundOf(const ScreenCell& cell) {
  return ((cell.attr >> 4) & 7) + 8 * cell.lightBackground;
}

}  // namespace

std::vector<ScreenEncoder::Strip> ScreenEncoder::FindStrips(
    const std::array<RowChanges, kScreenRows>& changed, const ScreenDiff& diff) {
  // Each row's pieces: runs of changed cells of one background, narrow ones
  // only, as (first, last) columns.
  std::array<std::vector<std::pair<int, int>>, kScreenRows> pieces;
  for (int r = 1; r <= kScreenRows; ++r) {
    const RowChanges& row = changed[static_cast<size_t>(r - 1)];
    const ScreenRow& cells = diff.Sent(r);
    for (int c = 1; c <= kScreenCols;) {
      if (!row[static_cast<size_t>(c - 1)]) {
        ++c;
        continue;
      }
      const int first = c;
      const int background = BackgroundOf(cells[static_cast<size_t>(c - 1)]);
      while (c < kScreenCols && row[static_cast<size_t>(c)] &&
             BackgroundOf(cells[static_cast<size_t>(c)]) == background)
        ++c;
      if (c - first + 1 <= kWidestStrip) pieces[static_cast<size_t>(r - 1)].emplace_back(first, c);
      ++c;
    }
  }
  // The same piece on consecutive rows makes a strip.
  std::vector<Strip> strips;
  for (int r = 1; r <= kScreenRows; ++r) {
    for (const auto& piece : pieces[static_cast<size_t>(r - 1)]) {
      const auto& above = r > 1 ? pieces[static_cast<size_t>(r - 2)] : pieces[0];
      if (r > 1 && std::find(above.begin(), above.end(), piece) != above.end()) continue;
      int bottom = r;
      while (bottom < kScreenRows) {
        const auto& below = pieces[static_cast<size_t>(bottom)];
        if (std::find(below.begin(), below.end(), piece) == below.end()) break;
        ++bottom;
      }
      if (bottom - r + 1 >= kShortestStrip)
        strips.push_back({r, bottom, piece.first, piece.second});
    }
  }
  return strips;
}

void ScreenEncoder::Changes(const std::vector<CellChange>& changes, const ScreenDiff& diff,
                            std::string& out) {
  std::array<RowChanges, kScreenRows> changed{};
  for (const CellChange& change : changes)
    changed[static_cast<size_t>(change.row - 1)][static_cast<size_t>(change.col - 1)] = true;
  const auto rowByRow = [&](const std::array<RowChanges, kScreenRows>& cells, std::string& to) {
    for (int r = 1; r <= kScreenRows; ++r)
      if (std::find(cells[static_cast<size_t>(r - 1)].begin(),
                    cells[static_cast<size_t>(r - 1)].end(),
                    true) != cells[static_cast<size_t>(r - 1)].end())
        Row(r, diff.Sent(r), cells[static_cast<size_t>(r - 1)], to);
  };
  const std::vector<Strip> strips = FindStrips(changed, diff);
  if (strips.empty()) {
    rowByRow(changed, out);
    return;
  }
  // A frame's sides and a shadow, narrow strips of many rows, go down a
  // column at a time (a line feed and a step back a row) before the rest
  // row by row; sent so only where that is shorter.
  const State start = state_;
  std::string rows;
  rowByRow(changed, rows);
  const State afterRows = state_;
  state_ = start;
  std::string columns;
  std::array<RowChanges, kScreenRows> rest = changed;
  for (const Strip& strip : strips) {
    for (int r = strip.top; r <= strip.bottom; ++r) {
      const ScreenRow& cells = diff.Sent(r);
      MoveTo(r, strip.left, columns);
      for (int c = strip.left; c <= strip.right; ++c) {
        Put(r, c, cells[static_cast<size_t>(c - 1)], columns);
        rest[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)] = false;
      }
    }
  }
  rowByRow(rest, columns);
  if (columns.size() < rows.size()) {
    out += columns;
    return;
  }
  state_ = afterRows;
  out += rows;
}

void ScreenEncoder::Cursor(int mode, int row, int col, std::string& out) {
  if (mode == 0) {
    if (cursorMode_ != 0) out += codes_.hideCursor;
    cursorMode_ = 0;
    // A cursor that cannot be hidden at least stands where it belongs.
    if (codes_.hideCursor.empty()) MoveTo(row, col, out);
    return;
  }
  MoveTo(row, col, out);
  if (mode != cursorMode_) {
    // The strong cursor goes over a shown one: on some terminals cvvis only
    // changes the shape.
    if (mode == 1 || cursorMode_ != 1) out += codes_.showCursor;
    if (mode == 2) out += codes_.strongCursor;
    cursorMode_ = mode;
  }
}

void ScreenEncoder::Cursor(const Console& console, std::string& out) {
  const int mode = !console.CursorVisible() ? 0 : console.CursorFirstLine() <= 3 ? 2 : 1;
  Cursor(mode, console.CursorRow(), console.CursorCol(), out);
}

void ScreenEncoder::Plain(std::string& out) {
  if (state_.set != Set::kNormal) {
    out += codes_.exitLineDrawing;
    state_.set = Set::kNormal;
  }
  if (!state_.look || !(*state_.look == Look{})) Reset(out);
}

std::optional<ScreenCell> ScreenEncoder::Scroll(const RowScroll& scroll,
                                                const std::optional<ScreenCell>& fill,
                                                std::string& out) {
  // The new rows are erased in the current background (plain without
  // background erase): in the fill's where that shows as the fill, else
  // plain. A scroll of whole rows leaves them plain beyond the screen's 80
  // columns as well; one between margins stays inside the screen.
  const bool whole = scroll.WholeRows();
  std::optional<ScreenCell> shown;
  if (fill && Erasable(*fill) && (cols_ == kScreenCols || !whole)) {
    SetLook(LookOf(*fill), true, out);
    shown = fill;
  } else if (!state_.look || !(*state_.look == Look{})) {
    Reset(out);
  }
  const int n = scroll.lines > 0 ? scroll.lines : -scroll.lines;
  if (!whole) out += codes_.SetMargins(scroll.left, scroll.right);
  out += codes_.ScrollRegion(scroll.top, scroll.bottom);
  // Setting the region moves the cursor (home on most terminals); the
  // scroll starts from inside the margins.
  out += codes_.CursorTo(scroll.lines > 0 ? scroll.bottom : scroll.top, scroll.left);
  for (int i = 0; i < n; ++i) out += scroll.lines > 0 ? codes_.scrollForward : codes_.scrollReverse;
  if (!whole) out += codes_.clearMargins;
  out += codes_.wholeRegion[static_cast<size_t>(rows_ - 1)];
  state_.row = 0;
  return shown;
}

namespace {

// How many scrolls one flush sends at most: a list beside a box that must
// not move scrolls in the bands of rows above and below the box.
constexpr int kMostScrolls = 2;
// A second scroll is looked for after the most promising first scrolls
// only, and only its most promising ways are tried: the other band of a
// list beside a box is the first of them, and each search costs as much as
// the first one and each way a whole encoding of the screen.
constexpr size_t kScrollsFollowed = 2;
constexpr size_t kSecondScrollsTried = 2;

}  // namespace

void SendChanges(Console& console, const std::optional<PointerOverlay>& pointer, ScreenDiff& diff,
                 ScreenEncoder& encoder, std::string& out) {
  // With colours a blank shows only its background (without them its
  // foreground can make it reversed).
  diff.BlanksAlikeByBackground(encoder.Codes().colours >= 8);
  const auto scrollsFrom = [&](const ScreenDiff& shown) {
    return encoder.CanScroll()
               ? shown.FindScrolls(console, pointer,
                                   {.freshRowsBlank = encoder.ScrollFillsRows(),
                                    .columns = encoder.Codes().CanScrollColumns(encoder.rows_)})
               : std::vector<RowScroll>{};
  };
  const std::vector<RowScroll> scrolls = scrollsFrom(diff);
  if (scrolls.empty()) {
    encoder.Changes(diff.Update(console, pointer), diff, out);
    return;
  }
  // Every way, the shortest sent: the search only estimates the bytes.
  struct Way {
    std::string bytes;
    ScreenDiff diff;
    ScreenEncoder::State state;
  };
  const Way start{{}, diff, encoder.state_};
  Way best = start;
  {
    Console plainConsole = console;
    encoder.Changes(best.diff.Update(plainConsole, pointer), best.diff, best.bytes);
    best.state = encoder.state_;
  }
  // After the scrolls sent so far (from), each scroll of the list, then the
  // cells left; and from each, one scroll more where that may save again.
  const auto tryScrolls = [&](const auto& self, const Way& from,
                              const std::vector<RowScroll>& candidates, int depth) -> void {
    for (size_t c = 0; c < candidates.size(); ++c) {
      const RowScroll& scroll = candidates[c];
      Way scrolled{from.bytes, from.diff, from.state};
      // A scroll after another sets its region over the first's: the whole
      // terminal need not be set in between.
      const std::string& whole =
          encoder.Codes().wholeRegion[static_cast<size_t>(encoder.rows_ - 1)];
      if (depth > 0 && scrolled.bytes.ends_with(whole))
        scrolled.bytes.resize(scrolled.bytes.size() - whole.size());
      encoder.state_ = from.state;
      const std::optional<ScreenCell> shown =
          encoder.Scroll(scroll, from.diff.FreshBlank(console, scroll), scrolled.bytes);
      scrolled.diff.Scrolled(scroll, shown);
      scrolled.state = encoder.state_;
      Way sent = scrolled;
      Console scrolledConsole = console;
      encoder.Changes(sent.diff.Update(scrolledConsole, pointer), sent.diff, sent.bytes);
      sent.state = encoder.state_;
      if (sent.bytes.size() < best.bytes.size()) best = std::move(sent);
      if (depth + 1 < kMostScrolls && c < kScrollsFollowed) {
        std::vector<RowScroll> next = scrollsFrom(scrolled.diff);
        if (next.size() > kSecondScrollsTried) next.resize(kSecondScrollsTried);
        self(self, scrolled, next, depth + 1);
      }
    }
  };
  tryScrolls(tryScrolls, start, scrolls, 0);
  diff = best.diff;
  console.ClearDamage();
  encoder.state_ = best.state;
  out += best.bytes;
}

void ScreenEncoder::Clear(std::string& out) {
  // Some terminals need telling where their line-drawing set is.
  if (glyphs_ == GlyphSet::kNarrow) out += codes_.enableLineDrawing;
  // Tab stops of its own, every eight columns across the terminal as it
  // starts with them: another program may have set others.
  tabsSet_ = codes_.CanTab();
  if (tabsSet_) {
    out += codes_.clearTabs;
    out += codes_.carriageReturn.empty() ? codes_.CursorTo(1, 1) : codes_.carriageReturn;
    for (int col = 1 + kTabWidth; col <= cols_; col += kTabWidth) {
      out += codes_.right[kTabWidth - 1];
      out += codes_.setTab;
    }
  }
  out += codes_.resetAttributes;
  if (!resetIncludesExit_) out += codes_.exitLineDrawing;
  out += codes_.clearScreen;
  state_.look = Look{};
  state_.set = Set::kNormal;
  state_.row = codes_.clearScreen.empty() ? 0 : 1;
  state_.col = 1;
}

}  // namespace krv
