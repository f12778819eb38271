// The shape of a game as the pattern tables and the ticket check see it:
// how many numbers a drawing has, from which range, and whether a bonus
// ball follows them.
#pragma once

namespace krv {

struct GameShape {
  int numbers = 0;         // k: main numbers (or digits) of a drawing, bonus ball not counted
  int highest = 0;         // H: lotto numbers run 1..H; 9 for the digit games (digits 0-9)
  bool digitGame = false;  // digits 0-9 by position, repeats allowed
  bool bonusBall = false;  // one more number after the main ones
};

}  // namespace krv
