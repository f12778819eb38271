#include "cli/shown_text.h"

#include <algorithm>

namespace krv {
namespace {

// The length of the valid UTF-8 character at the start of text, 0 when the
// bytes there are not one (a stray continuation byte, an overlong form, a
// surrogate, a value above U+10FFFF, a cut sequence).
size_t CharacterLength(std::string_view text) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  }
  return length;
}

void AppendEscaped(std::string& out, unsigned char byte) {
  constexpr char kHex[] = "0123456789abcdef";
  out += "\\x";
  out += kHex[byte >> 4];
  out += kHex[byte & 0x0F];
}

}  // namespace

std::string VisibleText(std::string_view text, std::string_view kept) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const size_t length = CharacterLength(text.substr(i));
    const auto lead = static_cast<unsigned char>(text[i]);
    const bool control = (length == 1 && (lead < 0x20 || lead == 0x7F) &&
                          kept.find(text[i]) == std::string_view::npos) ||
                         (length == 2 && lead == 0xC2 &&
                          static_cast<unsigned char>(text[i + 1]) < 0xA0);  // U+0080-U+009F
    if (length == 0) {
      AppendEscaped(out, lead);
      ++i;
    } else if (control) {
      for (size_t j = 0; j < length; ++j)
        AppendEscaped(out, static_cast<unsigned char>(text[i + j]));
      i += length;
    } else {
      out.append(text.substr(i, length));
      i += length;
    }
  }
  return out;
}

std::string ShownName(std::string_view name) {
  if (name.size() <= kShownNameBytes) return VisibleText(name);
  size_t end = 0;
  while (end < name.size()) {
    const size_t length = std::max<size_t>(1, CharacterLength(name.substr(end)));
    if (end + length > kShownNameBytes) break;
    end += length;
  }
  return VisibleText(name.substr(0, end)) + "...";
}

}  // namespace krv
