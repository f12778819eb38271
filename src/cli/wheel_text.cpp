#include "cli/wheel_text.h"

#include <algorithm>
#include <charconv>

#include "analysis/picks.h"
#include "cli/command_error.h"
#include "data/ascii_text.h"

namespace krv {

namespace {

// A number 1-99 of decimal digits only.
std::optional<int> NumberOf(std::string_view text) {
  if (text.empty() || text.size() > 2) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < 1 || value > kWheelMostNumbers) return std::nullopt;
  return value;
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t end = text.find_first_of(separators, start);
    const size_t stop = end == std::string_view::npos ? text.size() : end;
    if (stop > start) parts.push_back(text.substr(start, stop - start));
    start = stop + 1;
  }
  return parts;
}

}  // namespace

std::vector<int> ParseWheelNumbers(std::span<const std::string> words) {
  std::vector<int> numbers;
  for (const std::string& word : words) {
    for (std::string_view part : Split(word, ",")) {
      const size_t dash = part.find('-');
      std::optional<int> low, high;
      if (dash == std::string_view::npos) {
        low = high = NumberOf(part);
      } else {
        low = NumberOf(part.substr(0, dash));
        high = NumberOf(part.substr(dash + 1));
      }
      if (!low || !high) {
        throw CommandError(kExitUsage, std::string(part),
                           "not a number 1-99 or a range such as 1-22");
      }
      if (*low > *high) {
        throw CommandError(kExitUsage, std::string(part), "a range runs from low to high");
      }
      for (int n = *low; n <= *high; ++n) numbers.push_back(n);
    }
  }
  std::sort(numbers.begin(), numbers.end());
  const auto twice = std::adjacent_find(numbers.begin(), numbers.end());
  if (twice != numbers.end()) {
    throw CommandError(kExitUsage, std::to_string(*twice), "the number is given twice");
  }
  return numbers;
}

WheelGuarantee ParseGuarantee(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  const size_t at = lower.find("if");
  const auto bad = [&] {
    return CommandError(kExitUsage, "--guarantee " + std::string(text),
                        "give it as TifM, such as 3if6: T of the numbers drawn on one ticket "
                        "if M of them are among the numbers wheeled");
  };
  if (at == std::string::npos) throw bad();
  const std::string_view t = std::string_view(lower).substr(0, at);
  const std::string_view m = std::string_view(lower).substr(at + 2);
  WheelGuarantee guarantee;
  const auto parse = [](std::string_view digits, int& value) {
    if (digits.empty() || digits.size() > 2) return false;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return error == std::errc() && end == digits.data() + digits.size();
  };
  if (!parse(t, guarantee.match) || !parse(m, guarantee.drawn)) throw bad();
  return guarantee;
}

TicketLine ParseTicketLine(std::string_view line) {
  TicketLine ticket;
  for (std::string_view part : Split(line, "-, \t\r")) {
    const std::optional<int> n = NumberOf(part);
    if (!n) {
      ticket.problem = QuotedText(part) + " is not a number 1-99";
      return ticket;
    }
    ticket.numbers.push_back(*n);
  }
  return ticket;
}

std::string TicketText(std::span<const int> numbers) { return MakeNumberLine(numbers).substr(1); }

std::string NumbersApart(std::span<const int> numbers) {
  std::string text = TicketText(numbers);
  std::replace(text.begin(), text.end(), '-', ' ');
  return text;
}

}  // namespace krv
