#include "platform/keyboard.h"

#include <algorithm>
#include <string_view>

namespace krv {

void Keyboard::PushKey(std::string code) {
  if (!code.empty()) queue_.push_back({std::move(code), Kind::kKey});
}

void Keyboard::PushAltChord(std::string code) {
  if (!code.empty()) queue_.push_back({std::move(code), Kind::kAltChord});
}

void Keyboard::TapAlt() { queue_.push_back({ExtendedKey(scan::kF10), Kind::kAltTap}); }

bool Keyboard::HasKey() const {
  return std::any_of(queue_.begin(), queue_.end(), [this](const Entry& e) {
    return e.kind == Kind::kKey || (e.kind == Kind::kAltTap && !menuBar_);
  });
}

std::string Keyboard::TakeKey() {
  for (auto it = queue_.begin(); it != queue_.end();) {
    if (it->kind != Kind::kKey && menuBar_) {
      ++it;
      continue;
    }
    if (it->kind == Kind::kAltChord) {
      it = queue_.erase(it);
      continue;
    }
    std::string code = std::move(it->code);
    queue_.erase(it);
    return code;
  }
  return {};
}

namespace {

// The scan code of Alt with a letter or a digit, 0 for any other key.
int AltScanCode(const std::string& code) {
  if (code.size() != 1) return 0;
  const char c = static_cast<char>(code[0] | 0x20);
  static constexpr const char* kRows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
  static constexpr int kFirstScan[] = {16, 30, 44};
  for (int row = 0; row < 3; ++row) {
    const std::string_view letters = kRows[row];
    const size_t at = letters.find(c);
    if (at != std::string_view::npos) return kFirstScan[row] + static_cast<int>(at);
  }
  if (code[0] >= '1' && code[0] <= '9') return 120 + (code[0] - '1');
  if (code[0] == '0') return 129;
  return 0;
}

}  // namespace

bool Keyboard::HasAnyKey() const {
  return HasKey() || (!menuBar_ && !queue_.empty() && queue_.front().kind == Kind::kAltChord);
}

std::string Keyboard::TakeAnyKey() {
  if (!menuBar_ && !queue_.empty() && queue_.front().kind == Kind::kAltChord) {
    const int scanCode = AltScanCode(queue_.front().code);
    std::string code = scanCode != 0 ? ExtendedKey(scanCode) : std::move(queue_.front().code);
    queue_.pop_front();
    return code;
  }
  return TakeKey();
}

void Keyboard::ClearTypeAhead() {
  std::erase_if(queue_, [](const Entry& e) { return e.kind == Kind::kKey; });
}

bool Keyboard::AltHeld() const {
  return altDown_ || std::any_of(queue_.begin(), queue_.end(),
                                 [](const Entry& e) { return e.kind != Kind::kKey; });
}

void Keyboard::ClearAlt() {
  altDown_ = false;
  std::erase_if(queue_, [](const Entry& e) { return e.kind == Kind::kAltTap; });
  for (Entry& e : queue_) e.kind = Kind::kKey;
}

void Keyboard::DropAltChords() {
  std::erase_if(queue_, [](const Entry& e) { return e.kind != Kind::kKey && !e.forMenus; });
}

void Keyboard::MenuBarRunning(bool running) {
  if (menuBar_ && !running) {
    for (Entry& e : queue_) e.forMenus = e.kind != Kind::kKey;
  }
  menuBar_ = running;
}

}  // namespace krv
