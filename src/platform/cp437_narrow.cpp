#include "platform/cp437_narrow.h"

#include <string_view>

namespace krv {

namespace {

// The nearest ASCII character of every code, 32 a row. Lines and corners
// stand in as '-' '=' '|' and '+'; the shades get lighter to darker marks.
constexpr std::string_view kAscii =
    " oO*****#o#*****><|!PS-|^v><L-^v"
    " !\"#$%&'()*+,-./0123456789:;<=>?"
    "@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
    "`abcdefghijklmnopqrstuvwxyz{|}~^"
    "CueaaaaceeeiiiAAEaAooouuyOUcLYPf"
    "aiounNao?--%%!<>:%#|++++++|+++++"
    "++++-++++++++=+++++++++++++#_||-"
    "aBGpSsutFOOd8fen=+><()/~o..vn2# ";

// The line-drawing letters of codes 179 (│) to 218 (┌).
constexpr std::string_view kLines = "xuuukkuxkjjjkmvwtqnttmlvwtqnvvwwmmllnnjl";

}  // namespace

NarrowGlyph Cp437Narrow(unsigned char code) {
  NarrowGlyph glyph;
  glyph.ascii = kAscii[code];
  if (code >= 179 && code <= 218) glyph.line = kLines[code - 179];
  return glyph;
}

}  // namespace krv
