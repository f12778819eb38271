// The terminal byte decoder: tables of bytes with their arrival times and
// the events they must give.
#include "platform/input_decoder.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/keyboard.h"
#include "platform/mouse_driver.h"

namespace krv {
namespace {

// Bytes that arrive together at one time.
struct Chunk {
  std::string bytes;
  double atMs = 0;
};

struct Case {
  const char* name;
  std::vector<Chunk> input;
  double expireAtMs;  // Expire is called at this time after the input (< 0: not called)
  std::vector<InputEvent> expected;
};

std::string Describe(const InputEvent& e) {
  std::ostringstream s;
  switch (e.kind) {
    case InputEvent::Kind::kKey:
      s << "Key(";
      break;
    case InputEvent::Kind::kAltChord:
      s << "AltChord(";
      break;
    case InputEvent::Kind::kAltTap:
      return "AltTap";
    case InputEvent::Kind::kAltPress:
      return "AltPress";
    case InputEvent::Kind::kAltRelease:
      return "AltRelease";
    case InputEvent::Kind::kMousePress:
      s << "Press(" << e.button << " r" << e.row << " c" << e.col << ")";
      return s.str();
    case InputEvent::Kind::kMouseRelease:
      s << "Release(" << e.button << " r" << e.row << " c" << e.col << ")";
      return s.str();
    case InputEvent::Kind::kMouseMove:
      s << "Move(r" << e.row << " c" << e.col << ")";
      return s.str();
    case InputEvent::Kind::kResize:
      return "Resize";
  }
  for (unsigned char c : e.key)
    s << (c >= 32 && c < 127 ? std::string(1, static_cast<char>(c)) : "\\" + std::to_string(c));
  s << ")";
  return s.str();
}

std::string Describe(const std::vector<InputEvent>& events) {
  std::string out;
  for (const auto& e : events) out += Describe(e) + " ";
  return out;
}

std::vector<InputEvent> Run(const Case& c) {
  InputDecoder decoder;
  std::vector<InputEvent> out;
  for (const Chunk& chunk : c.input) {
    for (unsigned char b : chunk.bytes) decoder.Feed(b, chunk.atMs, out);
  }
  if (c.expireAtMs >= 0) decoder.Expire(c.expireAtMs, out);
  return out;
}

void Check(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    const auto got = Run(c);
    EXPECT_EQ(Describe(got), Describe(c.expected)) << c.name;
  }
}

InputEvent Key(const std::string& code) { return InputEvent::Key(code); }
InputEvent Ext(int scan) { return InputEvent::Key(ExtendedKey(scan)); }
InputEvent Alt(const std::string& code) { return InputEvent::AltChord(code); }

TEST(InputDecoder, PlainAndControlKeys) {
  Check({
      {"letters", {{"ab"}}, -1, {Key("a"), Key("b")}},
      {"CR is Enter", {{"\r"}}, -1, {Key("\r")}},
      {"LF is Enter too", {{"\n"}}, -1, {Key("\r")}},
      {"DEL is Backspace", {{"\x7f"}}, -1, {Key("\b")}},
      {"^H is Backspace", {{"\b"}}, -1, {Key("\b")}},
      {"Tab", {{"\t"}}, -1, {Key("\t")}},
      {"control letter as itself", {{"\x03"}}, -1, {Key("\x03")}},
      {"NUL is dropped, not an extended prefix", {{std::string(1, '\0') + "H"}}, -1, {Key("H")}},
  });
}

TEST(InputDecoder, CursorEditingAndFunctionKeysInTheirTerminalForms) {
  Check({
      {"CSI arrows",
       {{"\x1b[A\x1b[B\x1b[C\x1b[D"}},
       -1,
       {Ext(scan::kUp), Ext(scan::kDown), Ext(scan::kRight), Ext(scan::kLeft)}},
      {"SS3 arrows",
       {{"\x1bOA\x1bOB\x1bOC\x1bOD"}},
       -1,
       {Ext(scan::kUp), Ext(scan::kDown), Ext(scan::kRight), Ext(scan::kLeft)}},
      {"modifiers ignored",
       {{"\x1b[1;5A\x1b[1;2D\x1b[3;5~"}},
       -1,
       {Ext(scan::kUp), Ext(scan::kLeft), Ext(scan::kDelete)}},
      {"xterm Home End",
       {{"\x1b[H\x1b[F\x1bOH\x1bOF"}},
       -1,
       {Ext(scan::kHome), Ext(scan::kEnd), Ext(scan::kHome), Ext(scan::kEnd)}},
      {"vt220 and tmux Home End", {{"\x1b[1~\x1b[4~"}}, -1, {Ext(scan::kHome), Ext(scan::kEnd)}},
      {"rxvt Home End", {{"\x1b[7~\x1b[8~"}}, -1, {Ext(scan::kHome), Ext(scan::kEnd)}},
      {"Ins Del PgUp PgDn",
       {{"\x1b[2~\x1b[3~\x1b[5~\x1b[6~"}},
       -1,
       {Ext(scan::kInsert), Ext(scan::kDelete), Ext(scan::kPageUp), Ext(scan::kPageDown)}},
      {"Shift+Tab", {{"\x1b[Z"}}, -1, {Ext(scan::kShiftTab)}},
      {"F1-F4 SS3", {{"\x1bOP\x1bOQ\x1bOR\x1bOS"}}, -1, {Ext(59), Ext(60), Ext(61), Ext(62)}},
      {"F1-F4 rxvt",
       {{"\x1b[11~\x1b[12~\x1b[13~\x1b[14~"}},
       -1,
       {Ext(59), Ext(60), Ext(61), Ext(62)}},
      {"F1-F5 linux console", {{"\x1b[[A\x1b[[E"}}, -1, {Ext(59), Ext(63)}},
      {"F5-F9",
       {{"\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~"}},
       -1,
       {Ext(63), Ext(64), Ext(65), Ext(66), Ext(67)}},
      {"F10 is a tap of Alt", {{"\x1b[21~"}}, -1, {InputEvent::AltTap()}},
      {"F11 F12", {{"\x1b[23~\x1b[24~"}}, -1, {Ext(133), Ext(134)}},
      {"modified F1 xterm", {{"\x1b[1;2P"}}, -1, {Ext(59)}},
      {"SS3 keypad Enter", {{"\x1bOM"}}, -1, {Key("\r")}},
  });
}

TEST(InputDecoder, EscapeTimingDecidesBetweenEscAndAlt) {
  Check({
      {"lone ESC waits for its time", {{"\x1b", 0}}, 49, {}},
      {"lone ESC after 50 ms is Esc", {{"\x1b", 0}}, 50, {Key("\x1b")}},
      {"ESC then a letter quickly is Alt+letter", {{"\x1b", 0}, {"f", 30}}, -1, {Alt("f")}},
      {"ESC then a letter late is Esc then the letter",
       {{"\x1b", 0}, {"f", 80}},
       -1,
       {Key("\x1b"), Key("f")}},
      {"ESC f in one read",
       {{"\x1b"
         "f",
         0}},
       -1,
       {Alt("f")}},
      {"ESC ESC is Esc, then a pending ESC", {{"\x1b\x1b", 0}}, 60, {Key("\x1b"), Key("\x1b")}},
      {"ESC then Shift+letter is Alt+Shift+letter", {{"\x1bR", 0}}, -1, {Alt("R")}},
      {"Alt+Shift+O alone", {{"\x1bO", 0}}, 50, {Alt("O")}},
      // Only letters make chords (the menus' hotkeys): a quick Esc before a
      // digit at the date prompt is Esc, then the digit.
      {"ESC then a digit quickly is Esc then the digit",
       {{"\x1b", 0}, {"1", 20}},
       -1,
       {Key("\x1b"), Key("1")}},
      {"ESC digit in one read",
       {{"\x1b"
         "5",
         0}},
       -1,
       {Key("\x1b"), Key("5")}},
      {"ESC Enter", {{"\x1b\r", 0}}, -1, {Key("\x1b"), Key("\r")}},
      {"ESC Backspace", {{"\x1b\x7f", 0}}, -1, {Key("\x1b"), Key("\b")}},
      {"ESC space", {{"\x1b ", 0}}, -1, {Key("\x1b"), Key(" ")}},
      {"ESC [ with nothing after is Esc then [", {{"\x1b[", 0}}, 50, {Key("\x1b"), Key("[")}},
      {"ESC then a non-ASCII letter", {{"\x1b\xc3\xa9", 0}}, -1, {Key("\x1b"), Key("\x82")}},
      {"ESC then a digit, then a chord",
       {{"\x1b"
         "2\x1b"
         "f",
         0}},
       -1,
       {Key("\x1b"), Key("2"), Alt("f")}},
  });
}

// The kitty keyboard protocol (turned on where the terminal answers its
// query): every key as "CSI key:shifted ; modifiers:event ; text u".
TEST(InputDecoder, KittyKeyReports) {
  using E = InputEvent;
  Check({
      {"letter with its text", {{"\x1b[97;;97u"}}, -1, {Key("a")}},
      {"letter without text", {{"\x1b[97u"}}, -1, {Key("a")}},
      {"shifted letter, alternate key and text", {{"\x1b[97:65;2;65u"}}, -1, {Key("A")}},
      {"shifted letter without text", {{"\x1b[97:65;2u"}}, -1, {Key("A")}},
      {"caps lock without text", {{"\x1b[97;65u"}}, -1, {Key("A")}},
      {"shifted digit by its alternate", {{"\x1b[52:36;2u"}}, -1, {Key("$")}},
      {"text decides over the key (another layout)", {{"\x1b[113;;64u"}}, -1, {Key("@")}},
      {"non-ASCII text to CP437", {{"\x1b[233;;233u"}}, -1, {Key("\x82")}},
      {"repeat is another press", {{"\x1b[97;1:2;97u"}}, -1, {Key("a")}},
      {"release gives nothing", {{"\x1b[97;1:3u"}}, -1, {}},
      {"press, repeat, release",
       {{"\x1b[100;;100u\x1b[100;1:2;100u\x1b[100;1:3u"}},
       -1,
       {Key("d"), Key("d")}},
      {"Esc, Enter, Tab, Backspace",
       {{"\x1b[27u\x1b[13u\x1b[9u\x1b[127u"}},
       -1,
       {Key("\x1b"), Key("\r"), Key("\t"), Key("\b")}},
      {"Shift+Tab", {{"\x1b[9;2u"}}, -1, {Ext(scan::kShiftTab)}},
      {"Enter release", {{"\x1b[13;1:3u"}}, -1, {}},
      {"Ctrl+letter is its control code", {{"\x1b[99;5u"}}, -1, {Key("\x03")}},
      {"keypad digit and Enter", {{"\x1b[57400u\x1b[57414u"}}, -1, {Key("1"), Key("\r")}},
      {"keypad arrow", {{"\x1b[57419u"}}, -1, {Ext(scan::kUp)}},
      {"media and F13 keys give nothing", {{"\x1b[57428u\x1b[57376u"}}, -1, {}},
      {"shift and ctrl alone give nothing",
       {{"\x1b[57441;2u\x1b[57442;5u\x1b[57441;1:3u"}},
       -1,
       {}},
      {"arrow press and release", {{"\x1b[1;1:1A\x1b[1;1:3A"}}, -1, {Ext(scan::kUp)}},
      {"tilde key repeat and release", {{"\x1b[3;1:2~\x1b[3;1:3~"}}, -1, {Ext(scan::kDelete)}},
      {"F10 release is no second tap", {{"\x1b[21~\x1b[21;1:3~"}}, -1, {E::AltTap()}},
      {"F1 as CSI 1 P with event", {{"\x1b[1;1:1P\x1b[1;1:3P"}}, -1, {Ext(59)}},
      {"flags reply to the query is swallowed", {{"\x1b[?31uq"}}, -1, {Key("q")}},
  });
}

TEST(InputDecoder, KittyAltKeyItself) {
  using E = InputEvent;
  Check({
      {"Alt alone: press, release",
       {{"\x1b[57443;3u\x1b[57443;1:3u"}},
       -1,
       {E::AltPress(), E::AltRelease()}},
      {"right Alt", {{"\x1b[57449;3u\x1b[57449;1:3u"}}, -1, {E::AltPress(), E::AltRelease()}},
      {"Alt held repeats no press",
       {{"\x1b[57443;3u\x1b[57443;3:2u\x1b[57443;3:2u"}},
       -1,
       {E::AltPress()}},
      {"Alt+F: press, chord, releases",
       {{"\x1b[57443;3u\x1b[102;3u\x1b[102;3:3u\x1b[57443;1:3u"}},
       -1,
       {E::AltPress(), Alt("f"), E::AltRelease()}},
      {"Alt+Shift+F", {{"\x1b[102:70;4u"}}, -1, {Alt("F")}},
      {"Alt+digit is a chord here (the key says Alt)", {{"\x1b[49;3u"}}, -1, {Alt("1")}},
      {"Alt+Enter", {{"\x1b[13;3u"}}, -1, {Alt("\r")}},
      {"Alt+arrow is the arrow", {{"\x1b[1;3A"}}, -1, {Ext(scan::kUp)}},
      {"a key without Alt after an Alt press: its release was lost",
       {{"\x1b[57443;3u\x1b[120;;120u"}},
       -1,
       {E::AltPress(), E::AltRelease(), Key("x")}},
      {"an arrow without modifiers after an Alt press",
       {{"\x1b[57443;3u\x1b[B"}},
       -1,
       {E::AltPress(), E::AltRelease(), Ext(scan::kDown)}},
  });
}

TEST(InputDecoder, SequencesSplitAcrossReads) {
  Check({
      {"arrow in three reads", {{"\x1b", 0}, {"[", 10}, {"A", 20}}, -1, {Ext(scan::kUp)}},
      {"tilde key split", {{"\x1b[2", 0}, {"1", 5}, {"~", 10}}, -1, {InputEvent::AltTap()}},
      {"mouse report split",
       {{"\x1b[<0;1", 0}, {"0;5M", 100}},
       -1,
       {InputEvent::Press(button::kLeft, 5, 10)}},
      {"utf-8 split", {{"\xc3", 0}, {"\xa9", 5}}, -1, {Key("\x82")}},
      {"unfinished sequence dropped after its time", {{"\x1b[1;", 0}}, 400, {}},
      {"unfinished sequence still waits just before its time",
       {{"\x1b[1;", 0}, {"5A", 399}},
       -1,
       {Ext(scan::kUp)}},
      {"unfinished sequence, then keys later", {{"\x1b[1;", 0}, {"x", 500}}, -1, {Key("x")}},
  });
}

TEST(InputDecoder, SgrMouseReports) {
  using E = InputEvent;
  Check({
      {"left press and release",
       {{"\x1b[<0;16;1M\x1b[<0;16;1m"}},
       -1,
       {E::Press(button::kLeft, 1, 16), E::Release(button::kLeft, 1, 16)}},
      {"terminal button 2 is our right", {{"\x1b[<2;3;4M"}}, -1, {E::Press(button::kRight, 4, 3)}},
      {"terminal button 1 is our middle",
       {{"\x1b[<1;3;4m"}},
       -1,
       {E::Release(button::kMiddle, 4, 3)}},
      {"drag: press, motion with button, release",
       {{"\x1b[<0;10;2M\x1b[<32;10;3M\x1b[<32;10;4M\x1b[<0;10;4m"}},
       -1,
       {E::Press(button::kLeft, 2, 10), E::Move(3, 10), E::Move(4, 10),
        E::Release(button::kLeft, 4, 10)}},
      {"motion without a button (any-motion tracking)",
       {{"\x1b[<35;40;12M"}},
       -1,
       {E::Move(12, 40)}},
      {"wheel ignored", {{"\x1b[<64;5;5M\x1b[<65;5;5M"}}, -1, {}},
      {"modifier bits ignored", {{"\x1b[<16;5;6M"}}, -1, {E::Press(button::kLeft, 6, 5)}},
      {"coordinates clamped to the screen",
       {{"\x1b[<0;200;90M\x1b[<0;0;0m"}},
       -1,
       {E::Press(button::kLeft, 25, 80), E::Release(button::kLeft, 1, 1)}},
      {"X10 fallback press and release",
       {{"\x1b[M\x22\x25\x26\x1b[M\x23\x25\x26"}},
       -1,
       {E::Press(button::kRight, 6, 5), E::Release(button::kRight, 6, 5)}},
  });
}

TEST(InputDecoder, UnknownSequencesAreSwallowedWhole) {
  Check({
      {"unknown CSI final", {{"\x1b[99zq"}}, -1, {Key("q")}},
      {"unknown tilde number", {{"\x1b[99~q"}}, -1, {Key("q")}},
      {"device attributes reply", {{"\x1b[?64;1;2cq"}}, -1, {Key("q")}},
      {"bracketed paste markers", {{"\x1b[200~hi\x1b[201~"}}, -1, {Key("h"), Key("i")}},
      {"unknown SS3", {{"\x1bOzq"}}, -1, {Key("q")}},
      {"sequence broken by a new ESC", {{"\x1b[12\x1b[A"}}, -1, {Ext(scan::kUp)}},
      {"malformed SGR mouse", {{"\x1b[<0;5Mq"}}, -1, {Key("q")}},
      {"over-long sequence", {{"\x1b[" + std::string(70, '1') + "~q"}}, -1, {Key("q")}},
  });
}

TEST(InputDecoder, Utf8BecomesCp437OrIsDropped) {
  Check({
      {"e acute is 130", {{"\xc3\xa9"}}, -1, {Key("\x82")}},
      {"full block is 219", {{"\xe2\x96\x88"}}, -1, {Key("\xdb")}},
      {"no CP437 code: dropped",
       {{"\xe2\x82\xac"
         "a"}},
       -1,
       {Key("a")}},
      {"control-range glyph is not a control key",
       {{"\xe2\x99\xa6"
         "a"}},
       -1,
       {Key("a")}},
      {"stray continuation byte dropped",
       {{"\xa9"
         "a"}},
       -1,
       {Key("a")}},
      {"broken character, next byte kept",
       {{"\xc3"
         "a"}},
       -1,
       {Key("a")}},
      {"emoji dropped",
       {{"\xf0\x9f\x98\x80"
         "a"}},
       -1,
       {Key("a")}},
  });
}

TEST(InputDecoder, DeadlineFollowsWhatIsPending) {
  InputDecoder d;
  std::vector<InputEvent> out;
  EXPECT_FALSE(d.Deadline());
  d.Feed(0x1b, 100, out);
  ASSERT_TRUE(d.Deadline());
  EXPECT_EQ(*d.Deadline(), 150);
  d.Feed('[', 110, out);
  d.Feed('1', 120, out);
  EXPECT_EQ(*d.Deadline(), 100 + InputDecoder::kSequenceTimeoutMs);
  d.Feed('~', 130, out);
  EXPECT_FALSE(d.Deadline());
  EXPECT_EQ(Describe(out), Describe(std::vector<InputEvent>{Ext(scan::kHome)}));
}

}  // namespace
}  // namespace krv
