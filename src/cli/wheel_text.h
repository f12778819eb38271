// The texts of krv wheel: the numbers to wheel as the command line gives
// them ("1-22", "3 7 12"), the guarantee "TifM", the tickets of a file, one
// a line, and a ticket as it is printed ("01-02-03-04-05-06").
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/wheel_shape.h"

namespace krv {

// The numbers of the words, ascending: each word a number 1-99 or a range
// A-B with A <= B, several of them joined by commas allowed. Any other word,
// or a number given twice, fails as a CommandError with exit status 1.
std::vector<int> ParseWheelNumbers(std::span<const std::string> words);

// "3if6" (the letters in any case): T = 3, M = 6; anything else fails with
// exit status 1.
WheelGuarantee ParseGuarantee(std::string_view text);

// The numbers of one ticket line: numbers separated by "-", ",", blanks or
// tabs; the reason when the line holds anything else.
struct TicketLine {
  std::vector<int> numbers;
  std::optional<std::string> problem;
};
TicketLine ParseTicketLine(std::string_view line);

// A ticket as printed: its numbers in two digits joined by "-".
std::string TicketText(std::span<const int> numbers);
// The same numbers apart by blanks ("01 02 03").
std::string NumbersApart(std::span<const int> numbers);

}  // namespace krv
