#include "platform/keyboard.h"

namespace krv {

void Keyboard::PushKey(std::string code) {
  if (!code.empty()) queue_.push_back(std::move(code));
}

void Keyboard::PushAltChord(std::string code) {
  if (altKey_) queue_.push_back(std::move(*altKey_));
  altHeld_ = true;
  altKey_ = std::move(code);
}

void Keyboard::TapAlt() { altHeld_ = true; }

std::string Keyboard::TakeKey() {
  if (queue_.empty()) return {};
  std::string code = std::move(queue_.front());
  queue_.pop_front();
  return code;
}

void Keyboard::ClearAlt() {
  altHeld_ = false;
  if (altKey_) {
    queue_.push_front(std::move(*altKey_));
    altKey_.reset();
  }
}

}  // namespace krv
