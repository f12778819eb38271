/*
 * Reads the terminfo entry that curses holds as current and copies it into a TerminalCodes, with
 * parameters already filled in. Fixed strings are stored without padding, while cursor moves,
 * erases, colours, scroll regions and margins become tables indexed by their arguments, so using
 * them needs no further terminfo call. TerminalCodesFor does the same for a named type by
 * switching the current entry for a while and then putting the previous one back.
 */
#include "platform/terminal_codes.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

namespace krv {

namespace {

// The PC colour order (blue before red) in ANSI colour numbers.
constexpr int kAnsiColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// tigetstr returns null for an absent capability and (char*)-1 for a name that is not a string
// capability; an empty string counts as absent too.
bool Present(const char* s) { return s != nullptr && s != reinterpret_cast<char*>(-1) && *s; }

// A capability without its padding ("$<5>"): the display never needs delays.
std::string WithoutPadding(const char* s) {
  std::string out;
  if (!Present(s)) return out;
  for (const char* p = s; *p; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      const char* end = p + 2;
      while (*end && *end != '>') ++end;
      // Only a closed "$<...>" is dropped, and the loop's ++p then steps past the '>'. An unclosed
      // one is kept as ordinary text.
      if (*end == '>') {
        p = end;
        continue;
      }
    }
    out += *p;
  }
  return out;
}

std::string String(const char* name) { return WithoutPadding(tigetstr(name)); }

char* Raw(const char* name) { return tigetstr(name); }

std::string Evaluate(const char* capability, long a) {
  // tiparm's result lies in a buffer that the next call may overwrite, so it is copied at once.
  return WithoutPadding(tiparm(capability, static_cast<int>(a)));
}

std::string Evaluate(const char* capability, long a, long b) {
  return WithoutPadding(tiparm(capability, static_cast<int>(a), static_cast<int>(b)));
}

// A table of capability(n) for n = first .. first + count - 1; empty when
// the terminal has no such capability.
std::vector<std::string> Table(const char* name, int first, int count) {
  std::vector<std::string> out;
  char* capability = Raw(name);
  if (!Present(capability)) return out;
  // Entry 0 belongs to first: in a table that starts at 1, the code for n stands at n - 1.
  for (int n = first; n < first + count; ++n) out.push_back(Evaluate(capability, n));
  return out;
}

}  // namespace

std::optional<TerminalCodes> CurrentTerminalCodes() {
  char* cup = Raw("cup");
  if (cur_term == nullptr || !Present(cup)) return std::nullopt;
  TerminalCodes codes;
  codes.resetAttributes = String("sgr0");
  codes.bold = String("bold");
  codes.blink = String("blink");
  codes.reverse = String("rev");
  codes.clearScreen = String("clear");
  codes.home = String("home");
  codes.carriageReturn = String("cr");
  codes.cursorLeft = String("cub1");
  codes.cursorDown = String("cud1");
  codes.eraseLine = String("el");
  codes.enterLineDrawing = String("smacs");
  codes.exitLineDrawing = String("rmacs");
  codes.enableLineDrawing = String("enacs");
  codes.hideCursor = String("civis");
  codes.showCursor = String("cnorm");
  codes.strongCursor = String("cvvis");
  codes.wrapOff = String("rmam");
  codes.wrapOn = String("smam");
  codes.nextTab = String("ht");
  codes.clearTabs = String("tbc");
  codes.setTab = String("hts");
  // tigetflag gives 0 for an absent flag and -1 for a name that is not a flag, hence the test for
  // above 0.
  codes.autoWrap = tigetflag("am") > 0;
  codes.lateWrap = tigetflag("xenl") > 0;
  codes.backgroundErase = tigetflag("bce") > 0;

  // Colours: the ANSI forms (setaf/setab) where the terminal has them, else
  // the older ones, which number the colours in the PC order.
  const int count = tigetnum("colors");
  char* setaf = Raw("setaf");
  char* setab = Raw("setab");
  char* setf = Raw("setf");
  char* setb = Raw("setb");
  const bool ansi = Present(setaf) && Present(setab);
  if (count >= 8 && (ansi || (Present(setf) && Present(setb)))) {
    // A terminal with 256 colours is used as one with 16, and one with 8 to 15 as one with 8.
    codes.colours = count >= 16 ? 16 : 8;
    for (int pc = 0; pc < 16; ++pc) {
      const int base = pc & 7;
      // With 16 colours PC colour 9 becomes ANSI 4 + 8 = 12; with 8 it falls back to 4, the same
      // as PC colour 1.
      const int bright = pc >= 8 && codes.colours == 16 ? 8 : 0;
      codes.foreground[static_cast<size_t>(pc)] =
          ansi ? Evaluate(setaf, kAnsiColour[base] + bright) : Evaluate(setf, base + bright);
      if (pc < 8 || codes.colours == 16)
        codes.background[static_cast<size_t>(pc)] =
            ansi ? Evaluate(setab, kAnsiColour[base] + bright) : Evaluate(setb, base + bright);
    }
  }

  const std::string pairs = String("acsc");
  // acsc is a run of pairs, the line-drawing letter and then the character to send for it; an odd
  // one at the end is ignored.
  for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
    const unsigned char letter = static_cast<unsigned char>(pairs[i]);
    if (letter < 128) codes.lineDrawing[letter] = pairs[i + 1];
  }

  // Stored row by row with both counts from 0, so r, c stands at r * kScreenCols + c.
  codes.cursorTo.reserve(static_cast<size_t>(kScreenRows) * kScreenCols);
  for (int r = 0; r < kScreenRows; ++r)
    for (int c = 0; c < kScreenCols; ++c) codes.cursorTo.push_back(Evaluate(cup, r, c));
  codes.column = Table("hpa", 0, kScreenCols);
  codes.row = Table("vpa", 0, kScreenRows);
  codes.right = Table("cuf", 1, kScreenCols);
  codes.left = Table("cub", 1, kScreenCols);
  codes.eraseChars = Table("ech", 1, kScreenCols);
  char* csr = Raw("csr");
  codes.scrollForward = String("ind");
  codes.scrollReverse = String("ri");
  if (Present(csr)) {
    // Pairs with bottom above top are filled in as well, which keeps the index at top *
    // kScreenRows + bottom.
    for (int top = 0; top < kScreenRows; ++top)
      for (int bottom = 0; bottom < kScreenRows; ++bottom)
        codes.scrollRegion.push_back(Evaluate(csr, top, bottom));
    // Entry n - 1 sets the region to all of a terminal with n rows: entry 23 spans rows 0 to 23.
    for (int n = 1; n <= TerminalCodes::kRegionTableRows; ++n)
      codes.wholeRegion.push_back(Evaluate(csr, 0, n - 1));
  }
  char* smglr = Raw("smglr");
  codes.clearMargins = String("mgc");
  if (Present(smglr)) {
    codes.setMargins.reserve(static_cast<size_t>(kScreenCols) * kScreenCols);
    for (int left = 0; left < kScreenCols; ++left)
      for (int right = 0; right < kScreenCols; ++right)
        codes.setMargins.push_back(Evaluate(smglr, left, right));
  }
  return codes;
}

std::optional<TerminalCodes> TerminalCodesFor(const std::string& type) {
  TERMINAL* saved = cur_term;
  int error = 0;
  // Passing &error makes setupterm return on failure; with a null pointer it would print a message
  // and exit.
  if (setupterm(type.c_str(), STDERR_FILENO, &error) != OK) {
    set_curterm(saved);
    return std::nullopt;
  }
  TERMINAL* loaded = cur_term;
  std::optional<TerminalCodes> codes = CurrentTerminalCodes();
  // The previous entry becomes current again before the loaded one is freed, so cur_term is not
  // left pointing at freed memory. The codes are copies and outlive it.
  set_curterm(saved);
  del_curterm(loaded);
  return codes;
}

}  // namespace krv
