#include "platform/kitty_key_report.h"

#include <charconv>

#include "platform/input_decoder.h"
#include "platform/keyboard.h"

namespace krv {

namespace {

// Functional key numbers (in the Unicode private use area).
namespace kitty {
constexpr int kCapsLock = 57358;
constexpr int kNumLock = 57360;
constexpr int kKeypad0 = 57399;
constexpr int kKeypad9 = 57408;
constexpr int kKeypadBegin = 57427;
constexpr int kLeftShift = 57441;
constexpr int kLeftAlt = 57443;
constexpr int kRightAlt = 57449;
constexpr int kLevel5Shift = 57454;
constexpr int kPrivateFirst = 57344;
constexpr int kPrivateLast = 63743;
}  // namespace kitty

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// Sub-field `index` of a field as a number; 0 when empty or absent.
int SubField(std::string_view field, size_t index) {
  const std::vector<std::string_view> subs = Split(field, ':');
  if (index >= subs.size()) return 0;
  int value = 0;
  std::from_chars(subs[index].data(), subs[index].data() + subs[index].size(), value);
  return value;
}

// Keypad keys, which the protocol reports apart from the main keys.
std::string KeypadKey(int key) {
  if (key >= kitty::kKeypad0 && key <= kitty::kKeypad9) {
    return std::string(1, static_cast<char>('0' + key - kitty::kKeypad0));
  }
  switch (key - kitty::kKeypad9) {
    case 1:
      return ".";
    case 2:
      return "/";
    case 3:
      return "*";
    case 4:
      return "-";
    case 5:
      return "+";
    case 6:
      return "\r";
    case 7:
      return "=";
    case 8:
      return ",";
    case 9:
      return ExtendedKey(scan::kLeft);
    case 10:
      return ExtendedKey(scan::kRight);
    case 11:
      return ExtendedKey(scan::kUp);
    case 12:
      return ExtendedKey(scan::kDown);
    case 13:
      return ExtendedKey(scan::kPageUp);
    case 14:
      return ExtendedKey(scan::kPageDown);
    case 15:
      return ExtendedKey(scan::kHome);
    case 16:
      return ExtendedKey(scan::kEnd);
    case 17:
      return ExtendedKey(scan::kInsert);
    case 18:
      return ExtendedKey(scan::kDelete);
    default:
      return {};  // Begin (keypad 5 without NumLock)
  }
}

// What Ctrl makes of a character, as terminals have always sent it.
char32_t WithCtrl(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 'a' + 1;
  switch (c) {
    case '[':
    case '3':
      return 27;
    case '\\':
    case '4':
      return 28;
    case ']':
    case '5':
      return 29;
    case '^':
    case '6':
    case '~':
      return 30;
    case '_':
    case '/':
    case '7':
      return 31;
    case '8':
    case '?':
      return 127;
    case ' ':
    case '@':
    case '2':
      return 0;
    default:
      return c;
  }
}

}  // namespace

KeyReport ParseKeyReport(std::string_view params) {
  KeyReport report;
  const std::vector<std::string_view> fields = Split(params, ';');
  report.key = SubField(fields[0], 0);
  report.shiftedKey = SubField(fields[0], 1);
  if (fields.size() > 1) {
    const int modifiers = SubField(fields[1], 0);
    if (modifiers > 1) report.modifiers = modifiers - 1;
    const int event = SubField(fields[1], 1);
    if (event >= key_event::kPress && event <= key_event::kRelease) report.event = event;
  }
  if (fields.size() > 2) {
    for (std::string_view code : Split(fields[2], ':')) {
      int value = 0;
      std::from_chars(code.data(), code.data() + code.size(), value);
      if (value > 0) report.text.push_back(static_cast<char32_t>(value));
    }
  }
  return report;
}

bool IsAltKey(int key) { return key == kitty::kLeftAlt || key == kitty::kRightAlt; }

bool IsModifierKey(int key) {
  return (key >= kitty::kLeftShift && key <= kitty::kLevel5Shift) ||
         (key >= kitty::kCapsLock && key <= kitty::kNumLock);
}

std::vector<std::string> KeyCodesOfReport(const KeyReport& report) {
  using namespace key_modifier;
  const bool shift = report.modifiers & kShift;
  const bool alt = report.modifiers & kAlt;
  const bool ctrl = report.modifiers & kCtrl;
  const auto one = [](std::string code) {
    return code.empty() ? std::vector<std::string>{} : std::vector<std::string>{std::move(code)};
  };

  switch (report.key) {
    case 27:
      return {"\x1b"};
    case 13:
      return {"\r"};
    case 9:
      return {shift ? ExtendedKey(scan::kShiftTab) : "\t"};
    case 8:
    case 127:
      return {"\b"};
    default:
      break;
  }
  if (report.key >= kitty::kKeypad0 && report.key <= kitty::kKeypadBegin) {
    return one(KeypadKey(report.key));
  }
  if (report.key >= kitty::kPrivateFirst && report.key <= kitty::kPrivateLast) return {};

  // The text the terminal says the key types, unless Alt or Ctrl change it.
  if (!report.text.empty() && !alt && !ctrl) {
    std::vector<std::string> codes;
    for (char32_t c : report.text) {
      std::string code = KeyCodeOfCharacter(c);
      if (!code.empty()) codes.push_back(std::move(code));
    }
    return codes;
  }
  char32_t c = static_cast<char32_t>(report.key);
  if (ctrl) {
    c = WithCtrl(c);
  } else if (c >= 'a' && c <= 'z') {
    if (shift != ((report.modifiers & kCapsLock) != 0)) c -= 'a' - 'A';
  } else if (shift && report.shiftedKey > 0) {
    c = static_cast<char32_t>(report.shiftedKey);
  }
  return one(KeyCodeOfCharacter(c));
}

}  // namespace krv
