#include "cli/header_words.h"

#include <algorithm>
#include <array>
#include <string>

namespace krv {
namespace {

// The letters and digits of a header in lower case.
std::string Folded(std::string_view header) {
  std::string folded;
  for (char c : header) {
    if (c >= 'A' && c <= 'Z') {
      folded += static_cast<char>(c + 32);
    } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
      folded += c;
    }
  }
  return folded;
}

template <size_t N>
bool OneOf(const std::string& word, const std::array<std::string_view, N>& words) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

}  // namespace

ColumnRole HeaderRole(std::string_view header) {
  static constexpr std::array<std::string_view, 10> kBonus{
      "bonus", "powerball", "pb", "megaball", "mb", "red", "yellow", "extra", "lucky", "star"};
  static constexpr std::array<std::string_view, 12> kLeaveAlone{
      "multiplier", "megaplier", "powerplay", "draw",    "drawnumber", "game",
      "ballset",    "machine",   "raffle",    "raffles", "jackpot",    "winners"};
  std::string word = Folded(header);
  if (word == "month") return ColumnRole::Month;
  if (word == "day") return ColumnRole::Day;
  if (word == "year") return ColumnRole::Year;
  if (word.find("date") != std::string::npos) return ColumnRole::Date;
  if (OneOf(word, kLeaveAlone)) return ColumnRole::LeaveAlone;
  // "Red Ball", "yellow_ball", "Bonus Ball": a bonus word with "ball" after it.
  if (word.size() > 4 && word.ends_with("ball") && word != "powerball" && word != "megaball") {
    word.resize(word.size() - 4);
  }
  if (OneOf(word, kBonus)) return ColumnRole::Bonus;
  return ColumnRole::Unknown;
}

}  // namespace krv
