#include "analysis/ticket.h"

#include <algorithm>
#include <cstdio>

#include "data/ascii_text.h"

namespace krv {
namespace {

constexpr int kHighestBonus = 99;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The runs of digits of a text, each separated from the next by blanks and
// at most one "-" or ",". Empty, with the reason, when the text holds
// anything else.
struct Fields {
  std::vector<std::string_view> fields;
  std::string reason;
};

Fields SplitFields(std::string_view text) {
  Fields result;
  size_t i = 0;
  bool separated = true;  // a field may begin here
  bool marked = false;    // a "-" or "," since the last field
  while (i < text.size()) {
    const char c = text[i];
    if (IsDigit(c)) {
      if (!separated) {
        result.reason = "numbers must be separated by \"-\", \",\" or blanks";
        break;
      }
      size_t end = i;
      while (end < text.size() && IsDigit(text[end])) ++end;
      result.fields.push_back(text.substr(i, end - i));
      i = end;
      separated = false;
      marked = false;
      continue;
    }
    if (c == '-' || c == ',') {
      if (marked || result.fields.empty()) {
        result.reason = "a number is missing before " + QuotedText(std::string_view(&c, 1));
        break;
      }
      marked = true;
      separated = true;
    } else if (IsBlank(c)) {
      separated = true;
    } else {
      result.reason = QuotedText(std::string_view(&c, 1)) + " is not part of a number";
      break;
    }
    ++i;
  }
  if (result.reason.empty() && marked) result.reason = "a number is missing at the end";
  if (!result.reason.empty()) result.fields.clear();
  return result;
}

// The value of a field of digits, held above 999 so that long fields stay
// out of range without overflowing.
int FieldNumber(std::string_view field) {
  int value = 0;
  for (const char c : field) value = std::min(value * 10 + (c - '0'), 1000);
  return value;
}

std::string CountReason(int wanted, size_t given, std::string_view what) {
  return "needs " + std::to_string(wanted) + " " + std::string(what) + ", has " +
         std::to_string(given);
}

TicketReading Refused(std::string reason) { return {std::nullopt, std::move(reason)}; }

TicketReading ReadDigits(std::string_view text, const GameShape& game) {
  const Fields split = SplitFields(text);
  if (!split.reason.empty()) return Refused(split.reason);
  Ticket ticket;
  if (split.fields.size() == 1) {
    for (const char c : split.fields[0]) ticket.numbers.push_back(c - '0');
  } else {
    for (const std::string_view field : split.fields) {
      if (field.size() != 1) {
        return Refused(QuotedText(field) + " is not one digit 0-9");
      }
      ticket.numbers.push_back(field[0] - '0');
    }
  }
  if (static_cast<int>(ticket.numbers.size()) != game.numbers) {
    return Refused(CountReason(game.numbers, ticket.numbers.size(), "digits"));
  }
  return {std::move(ticket), ""};
}

}  // namespace

TicketReading ReadTicket(std::string_view text, const GameShape& game) {
  const size_t plus = text.find('+');
  const std::string_view mainText = text.substr(0, plus);
  if (game.digitGame || !game.bonusBall) {
    if (plus != std::string_view::npos) return Refused("the game has no bonus ball");
    if (game.digitGame) return ReadDigits(mainText, game);
  } else if (plus == std::string_view::npos) {
    return Refused("needs the bonus ball after \"+\"");
  }
  const Fields split = SplitFields(mainText);
  if (!split.reason.empty()) return Refused(split.reason);
  if (static_cast<int>(split.fields.size()) != game.numbers) {
    return Refused(CountReason(game.numbers, split.fields.size(), "numbers"));
  }
  Ticket ticket;
  for (const std::string_view field : split.fields) {
    const int value = FieldNumber(field);
    if (value < 1 || value > game.highest) {
      return Refused(std::string(field) + " is out of range 1-" + std::to_string(game.highest));
    }
    if (std::find(ticket.numbers.begin(), ticket.numbers.end(), value) != ticket.numbers.end()) {
      return Refused(std::to_string(value) + " is there twice");
    }
    ticket.numbers.push_back(value);
  }
  std::sort(ticket.numbers.begin(), ticket.numbers.end());
  if (plus != std::string_view::npos) {
    const Fields bonus = SplitFields(text.substr(plus + 1));
    if (!bonus.reason.empty()) return Refused("bonus ball: " + bonus.reason);
    if (bonus.fields.size() != 1) return Refused(CountReason(1, bonus.fields.size(), "bonus ball"));
    const int value = FieldNumber(bonus.fields[0]);
    if (value < 1 || value > kHighestBonus) {
      return Refused("bonus ball " + std::string(bonus.fields[0]) + " is out of range 1-" +
                     std::to_string(kHighestBonus));
    }
    ticket.bonus = value;
  }
  return {std::move(ticket), ""};
}

std::string TicketText(const Ticket& ticket, const GameShape& game) {
  std::string text;
  for (const int n : ticket.numbers) {
    if (game.digitGame) {
      text += static_cast<char>('0' + n);
      continue;
    }
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%s%02d", text.empty() ? "" : "-", n);
    text += buffer;
  }
  if (ticket.bonus) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "+%02d", *ticket.bonus);
    text += buffer;
  }
  return text;
}

}  // namespace krv
