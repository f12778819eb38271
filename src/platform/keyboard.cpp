#include "platform/keyboard.h"

#include <algorithm>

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
