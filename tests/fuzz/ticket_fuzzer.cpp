// Fuzzes the reading of tickets for every game. Besides not crashing: a
// ticket read has the game's count of numbers in range (lotto numbers each
// once and ascending, a bonus ball exactly for the bonus-ball game), a
// refused one has a reason, and a ticket written back reads as itself.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "analysis/ticket.h"
#include "analysis/ticket_check.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

void ReadAs(std::string_view text, const krv::GameShape& game) {
  const krv::TicketReading read = krv::ReadTicket(text, game);
  if (!read.ticket) {
    Check(!read.reason.empty());
    return;
  }
  const krv::Ticket& ticket = *read.ticket;
  Check(static_cast<int>(ticket.numbers.size()) == game.numbers);
  Check(ticket.bonus.has_value() == (game.bonusBall && !game.digitGame));
  for (const int n : ticket.numbers) {
    Check(game.digitGame ? n >= 0 && n <= 9 : n >= 1 && n <= game.highest);
  }
  if (!game.digitGame) {
    Check(std::adjacent_find(ticket.numbers.begin(), ticket.numbers.end(),
                             [](int a, int b) { return a >= b; }) == ticket.numbers.end());
  }
  if (ticket.bonus) Check(*ticket.bonus >= 1 && *ticket.bonus <= 99);
  const krv::TicketReading again = krv::ReadTicket(krv::TicketText(ticket, game), game);
  Check(again.ticket && again.ticket->numbers == ticket.numbers &&
        again.ticket->bonus == ticket.bonus);
  // Held against two drawings, every drawing is at exactly one level.
  const std::vector<std::vector<int>> drawings = {{1, 2, 3, 4, 5, 6, 7, 8},
                                                  {9, 8, 7, 6, 5, 4, 3, 2}};
  const std::vector<krv::Ticket> tickets = {ticket};
  if (game.digitGame) {
    const krv::DigitTicketResult r = krv::CheckDigitTickets(game, drawings, tickets)[0];
    Check(r.straight <= r.box && r.box <= 2);
  } else {
    const std::vector<krv::LottoTicketResult> results =
        krv::CheckLottoTickets(game, drawings, tickets);
    int total = 0;
    for (const krv::MatchLevel& level : results[0].levels) total += level.count;
    Check(total == 2);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const krv::GameShape games[] = {{3, 9, true, false},   {4, 9, true, false},
                                  {5, 39, false, false}, {6, 49, false, false},
                                  {7, 35, false, false}, {5, 59, false, true}};
  for (const krv::GameShape& game : games) ReadAs(text, game);
  return 0;
}
