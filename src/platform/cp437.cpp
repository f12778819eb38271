/*
 * Converts between CP437 codes and UTF-8 in both directions from one glyph table. Going out is a
 * lookup by code. Coming back decodes the UTF-8 one character at a time and looks up its code
 * point in a hash map, built from the same table on first use, so a changed glyph affects both
 * directions.
 */
#include "platform/cp437.h"

#include <array>
#include <unordered_map>

namespace krv {

namespace {

// The position is the code: index 4 is ♦ and 65 is A. Keep the order, and leave no entry empty,
// since Cp437CodePoint reads a first byte from it.
constexpr std::array<std::string_view, 256> kGlyphs = {
    " ", "☺", "☻", "♥", "♦", "♣", "♠", "•", "◘", "○", "◙", "♂", "♀", "♪", "♫", "☼",  "►",  "◄", "↕",
    "‼", "¶", "§", "▬", "↨", "↑", "↓", "→", "←", "∟", "↔", "▲", "▼", " ", "!", "\"", "#",  "$", "%",
    "&", "'", "(", ")", "*", "+", ",", "-", ".", "/", "0", "1", "2", "3", "4", "5",  "6",  "7", "8",
    "9", ":", ";", "<", "=", ">", "?", "@", "A", "B", "C", "D", "E", "F", "G", "H",  "I",  "J", "K",
    "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "[",  "\\", "]", "^",
    "_", "`", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n",  "o",  "p", "q",
    "r", "s", "t", "u", "v", "w", "x", "y", "z", "{", "|", "}", "~", "⌂", "Ç", "ü",  "é",  "â", "ä",
    "à", "å", "ç", "ê", "ë", "è", "ï", "î", "ì", "Ä", "Å", "É", "æ", "Æ", "ô", "ö",  "ò",  "û", "ù",
    "ÿ", "Ö", "Ü", "¢", "£", "¥", "₧", "ƒ", "á", "í", "ó", "ú", "ñ", "Ñ", "ª", "º",  "¿",  "⌐", "¬",
    "½", "¼", "¡", "«", "»", "░", "▒", "▓", "│", "┤", "╡", "╢", "╖", "╕", "╣", "║",  "╗",  "╝", "╜",
    "╛", "┐", "└", "┴", "┬", "├", "─", "┼", "╞", "╟", "╚", "╔", "╩", "╦", "╠", "═",  "╬",  "╧", "╨",
    "╤", "╥", "╙", "╘", "╒", "╓", "╫", "╪", "┘", "┌", "█", "▄", "▌", "▐", "▀", "α",  "ß",  "Γ", "π",
    "Σ", "σ", "µ", "τ", "Φ", "Θ", "Ω", "δ", "∞", "φ", "ε", "∩", "≡", "±", "≥", "≤",  "⌠",  "⌡", "÷",
    "≈", "°", "∙", "·", "√", "ⁿ", "²", "■", " ",
};

// Needs i inside s. Moves i past the character, by at least one byte, and stops at the end of s
// when the character is cut short. For ♦, bytes E2 99 A6, the parts 2, 19 and 26 (hex) join to
// 2666.
char32_t DecodeOne(std::string_view s, size_t& i) {
  const unsigned char c = static_cast<unsigned char>(s[i]);
  int extra = 0;
  char32_t cp = c;
  if (c >= 0xF0) {
    extra = 3;
    cp = c & 0x07;
  } else if (c >= 0xE0) {
    extra = 2;
    cp = c & 0x0F;
  } else if (c >= 0xC0) {
    extra = 1;
    cp = c & 0x1F;
  }
  ++i;
  for (int k = 0; k < extra && i < s.size(); ++k, ++i) {
    cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
  }
  return cp;
}

const std::unordered_map<char32_t, unsigned char>& ReverseTable() {
  // Built once and never freed, so the returned reference stays valid until the program ends.
  static const auto* table = [] {
    auto* map = new std::unordered_map<char32_t, unsigned char>();
    // Counts down so that when codes share a glyph, the lowest is written last and wins.
    for (int code = 255; code >= 0; --code) {
      (*map)[Cp437CodePoint(static_cast<unsigned char>(code))] = static_cast<unsigned char>(code);
    }
    (*map)[U' '] = ' ';
    return map;
  }();
  return *table;
}

}  // namespace

std::string_view Cp437ToUtf8(unsigned char code) { return kGlyphs[code]; }

char32_t Cp437CodePoint(unsigned char code) {
  size_t i = 0;
  return DecodeOne(kGlyphs[code], i);
}

std::string Cp437TextToUtf8(std::string_view text) {
  std::string out;
  for (char c : text) out += Cp437ToUtf8(static_cast<unsigned char>(c));
  return out;
}

std::optional<unsigned char> Cp437FromCodePoint(char32_t codePoint) {
  const auto& reverse = ReverseTable();
  const auto it = reverse.find(codePoint);
  if (it == reverse.end()) return std::nullopt;
  return it->second;
}

std::string Utf8ToCp437(std::string_view utf8) {
  std::string out;
  const auto& reverse = ReverseTable();
  // No step in the loop header: DecodeOne advances i.
  for (size_t i = 0; i < utf8.size();) {
    const char32_t cp = DecodeOne(utf8, i);
    const auto it = reverse.find(cp);
    out += it == reverse.end() ? '?' : static_cast<char>(it->second);
  }
  return out;
}

}  // namespace krv
