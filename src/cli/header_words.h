// What the header of a column says it holds, as lottery publishers name
// their columns: the date, a month, day or year of it, the bonus ball, or a
// column that is no number of the drawing (multiplier, draw, game...).
// Headers are compared in any letter case and with blanks, "_" and other
// marks between the words left out ("Bonus Ball", "bonus_ball", "BONUSBALL").
#pragma once

#include <string_view>

namespace krv {

enum class ColumnRole {
  Unknown,  // judged by its values
  Date,     // a header with "date" in it: Date, Draw Date, DrawDate
  Month,    // Month, Day and Year: a date in three columns
  Day,
  Year,
  Bonus,      // Bonus, Bonus Ball, Powerball, PB, Mega Ball, MB, Red (Ball), Yellow (Ball),
              // Extra, Lucky, Star
  LeaveAlone  // Multiplier, Megaplier, Power Play, Draw, Draw Number, Game, Ball Set,
              // Machine, Raffle(s), Jackpot, Winners
};

ColumnRole HeaderRole(std::string_view header);

}  // namespace krv
