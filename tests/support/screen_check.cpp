/*
 * Works out how each console cell should look on a terminal with given abilities and finds the
 * first cell where a terminal model shows something else. FirstDifference walks the grid by row,
 * lays the pointer over the console's cell, turns the result into a ModelCell with ExpectedCell
 * and lets Shows judge the model's cell against it.
 */
#include "support/screen_check.h"

#include <cstdio>

#include "platform/cp437.h"
#include "platform/cp437_narrow.h"

namespace krv::test {

namespace {

// Swaps bits 0 and 2 of a colour: the attribute byte has blue in bit 0 and red in bit 2, ANSI the
// reverse. So 1 becomes 4 and 3 becomes 6.
constexpr int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

std::string Describe(const ModelCell& c) {
  char text[96];
  std::snprintf(text, sizeof text, "U+%04X fg %d bg %d%s%s%s", static_cast<unsigned>(c.ch), c.fg,
                c.bg, c.bold ? " bold" : "", c.blink ? " blink" : "", c.reverse ? " reverse" : "");
  return text;
}

}  // namespace

ModelCell ExpectedCell(ScreenCell cell, const TerminalCodes& codes, GlyphSet glyphs) {
  ModelCell out;
  if (glyphs == GlyphSet::kUnicode) {
    out.ch = Cp437CodePoint(cell.ch);
  } else {
    const NarrowGlyph narrow = Cp437Narrow(cell.ch);
    out.ch = narrow.line && codes.HasLine(narrow.line)
                 ? LineDrawingGlyph(codes.lineDrawing[static_cast<unsigned char>(narrow.line)])
                 : static_cast<char32_t>(narrow.ascii);
  }
  // Attribute 0x1E gives fg 14 and bg 1. With 16 colours that becomes fg 11 on bg 4, with 8 it is
  // bold fg 3 on bg 4.
  const int fg = cell.attr & 15;
  const int bg = (cell.attr >> 4) & 7;
  out.blink = (cell.attr & 128) != 0;
  if (codes.colours >= 16) {
    out.fg = kAnsi[fg & 7] + (fg >= 8 ? 8 : 0);
    out.bg = kAnsi[bg];
  } else if (codes.colours >= 8) {
    out.fg = kAnsi[fg & 7];
    out.bg = kAnsi[bg];
    out.bold = fg >= 8;
  } else {
    out.bold = fg >= 8;
    // Without colours, reverse stands for a light background or black on any colour: 0x70 and 0x30
    // are reversed, 0x1E is not.
    out.reverse = bg == 7 || (bg != 0 && (fg & 7) == 0);
  }
  return out;
}

bool Shows(const ModelCell& got, const ModelCell& expected) {
  if (got.ch != expected.ch || got.bg != expected.bg || got.reverse != expected.reverse)
    return false;
  if (expected.ch == U' ') return true;
  return got.fg == expected.fg && got.bold == expected.bold && got.blink == expected.blink;
}

std::string FirstDifference(const TerminalModel& model, int rows, int cols, const Console& console,
                            const std::optional<PointerOverlay>& pointer,
                            const TerminalCodes& codes, GlyphSet glyphs, bool untouchedAreBlanks) {
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= cols; ++c) {
      ModelCell expected;  // outside the screen: a plain blank
      if (r <= kScreenRows && c <= kScreenCols) {
        ScreenCell cell = console.Cell(r, c);
        if (pointer && pointer->row == r && pointer->col == c)
          cell = PointerCell(cell, pointer->screenMask, pointer->pointerMask);
        expected = ExpectedCell(cell, codes, glyphs);
      }
      const ModelCell& got = model.Cell(r, c);
      // Must come before Shows, which would reject an untouched default cell where a coloured
      // blank is expected.
      if (untouchedAreBlanks && !got.touched && expected.ch == U' ') continue;
      if (!Shows(got, expected)) {
        return "row " + std::to_string(r) + " col " + std::to_string(c) + ": shows " +
               Describe(got) + ", expected " + Describe(expected);
      }
    }
  }
  return "";
}

}  // namespace krv::test
