// A ticket the user holds: its numbers as typed on the command line or in a
// file of tickets, checked against the game like a typed drawing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/game_shape.h"

namespace krv {

struct Ticket {
  std::vector<int> numbers;  // lotto: ascending; digits: in the order played
  std::optional<int> bonus;  // the bonus ball, for the bonus-ball game
};

struct TicketReading {
  std::optional<Ticket> ticket;
  std::string reason;  // why the text is no ticket of the game, when it is not
};

// Lotto: numbers separated by "-", "," or blanks ("03-15-27-44-61", "3, 15
// 27"), the bonus ball after a "+" ("03-15-27-44-61+09"), which the
// bonus-ball game needs and the others refuse. Digits: the digits side by
// side ("347") or separated like lotto numbers ("3-4-7"). The count must be
// the game's, lotto numbers 1..H each once, a bonus ball 1..99.
TicketReading ReadTicket(std::string_view text, const GameShape& game);

// The ticket written back: "03-15-27-44-61+09", "347".
std::string TicketText(const Ticket& ticket, const GameShape& game);

}  // namespace krv
