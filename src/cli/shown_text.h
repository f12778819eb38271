// Text read from files as the tool shows it: in a terminal, and in the one
// line of a message.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace krv {

// text with every control character (C0, DEL and the C1 controls), and
// every byte that is not part of a valid UTF-8 character, written as \xHH:
// nothing read from a file can move the cursor, change the colours or set
// the title of the terminal it is shown on. The control characters of
// kept stay as they are (the line ends and form feeds of a report).
std::string VisibleText(std::string_view text, std::string_view kept = {});

// The most bytes of a name a message shows.
inline constexpr size_t kShownNameBytes = 120;

// A name from a file or the command line (a database, a file) as a message
// names it: visible, and cut after kShownNameBytes bytes (at a character's
// end) with "..." after, so that a name of 10 MB makes no 10 MB line.
std::string ShownName(std::string_view name);

}  // namespace krv
