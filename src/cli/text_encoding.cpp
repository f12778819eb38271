#include "cli/text_encoding.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace krv {
namespace {

void AppendUtf8(std::string& out, uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// UTF-16 code units after the mark, as UTF-8; a lone surrogate becomes
// U+FFFD, the replacement character.
std::string FromUtf16(std::string_view bytes, bool bigEndian) {
  std::string out;
  out.reserve(bytes.size() / 2);
  auto unit = [&](size_t i) {
    const auto a = static_cast<unsigned char>(bytes[i]),
               b = static_cast<unsigned char>(bytes[i + 1]);
    return static_cast<uint32_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
  };
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    uint32_t code = unit(i);
    if (code >= 0xD800 && code < 0xDC00 && i + 3 < bytes.size()) {
      const uint32_t low = unit(i + 2);
      if (low >= 0xDC00 && low < 0xE000) {
        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        i += 2;
      } else {
        code = 0xFFFD;
      }
    } else if (code >= 0xD800 && code < 0xE000) {
      code = 0xFFFD;
    }
    AppendUtf8(out, code);
  }
  return out;
}

}  // namespace

bool NeedsDecoding(std::string_view text) {
  const std::string_view start = text.substr(0, 4096);
  return text.starts_with("\xEF\xBB\xBF") || text.starts_with("\xFF\xFE") ||
         text.starts_with("\xFE\xFF") || start.find('\0') != std::string_view::npos;
}

bool DecodeImportText(std::string& text, std::string& error) {
  const std::string_view bytes = text;
  if (bytes.starts_with("\xEF\xBB\xBF")) {
    text.erase(0, 3);
    return true;
  }
  if (bytes.starts_with(std::string_view("\xFF\xFE\0\0", 4)) ||
      bytes.starts_with(std::string_view("\0\0\xFE\xFF", 4))) {
    error = "UTF-32 text, which is not read; save the file as UTF-8";
    return false;
  }
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
    if (bytes.size() % 2 != 0) {
      error = "UTF-16 text of an odd number of bytes";
      return false;
    }
    text = FromUtf16(bytes.substr(2), bytes[0] == '\xFE');
    return true;
  }
  const std::string_view start = bytes.substr(0, 4096);
  if (std::find(start.begin(), start.end(), '\0') != start.end()) {
    error = "NUL bytes in the text: UTF-16 or UTF-32 without a byte-order mark, or no text";
    return false;
  }
  return true;
}

}  // namespace krv
