// Code page 437 on a terminal without UTF-8: lines and corners through the
// terminal's line-drawing set, everything else as its nearest ASCII
// character, so that frames, menus and texts stay readable.
#pragma once

namespace krv {

struct NarrowGlyph {
  // The VT100 line-drawing letter ('q' horizontal, 'x' vertical, 'l' 'k' 'm'
  // 'j' corners, 't' 'u' 'v' 'w' tees, 'n' cross) for a line or corner,
  // else 0. Double lines draw as single ones: the set has no others.
  char line = 0;
  // The nearest ASCII character (for a line: what stands in for it when the
  // terminal has no line-drawing set, such as '+', '-', '=' or '|').
  char ascii = ' ';
};

NarrowGlyph Cp437Narrow(unsigned char code);

}  // namespace krv
