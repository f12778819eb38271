#include "companions/calendar.h"

#include "companions/calendar_month.h"
#include "support/companion_fixture.h"
#include "support/screen_golden.h"

namespace krv {
namespace {

using test::Repeat;

TEST(CalendarMonth, FirstWeekdaysAndLengths) {
  struct Case {
    int year, month;
    int firstWeekday, days;  // 0 Sunday ... 6 Saturday
  } cases[] = {
      {2000, 2, 2, 29},   // a leap year: Tuesday, 29 days
      {1900, 2, 4, 28},   // divisible by 100, not by 400: no leap year
      {2000, 1, 6, 31},   // 31 days from a Saturday: six week rows
      {1999, 12, 3, 31},  // the month before it
      {1899, 1, 0, 31},   // the Sunday everything is counted from
      {1996, 3, 5, 31},   // after February of a leap year
      {1898, 12, 4, 31},  // before it, counted backwards
      {1, 1, 1, 31},
  };
  for (const Case& c : cases) {
    const MonthShape shape = ShapeOfMonth(c.year, c.month);
    EXPECT_EQ(shape.firstWeekday, c.firstWeekday) << c.month << "/" << c.year;
    EXPECT_EQ(shape.days, c.days) << c.month << "/" << c.year;
  }
}

TEST(CalendarMonth, LeapYearsAndTheMonthTable) {
  EXPECT_TRUE(IsLeapYear(1996));
  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_FALSE(IsLeapYear(1900));
  EXPECT_FALSE(IsLeapYear(1997));
  EXPECT_FALSE(IsLeapYear(2100));
  std::string names;
  int days = 0;
  for (const CalendarMonth& m : MonthTable()) names += std::string(m.name) + " ", days += m.days;
  EXPECT_EQ(names, "JAN FEB MAR APR MAY JUNE JULY AUG SEP OCT NOV DEC ");
  EXPECT_EQ(days, 365);
}

TEST(CalendarMonth, StepsOverTheTurnOfTheYear) {
  int year = 1999, month = 12;
  StepMonth(year, month, 1);
  EXPECT_EQ(year * 100 + month, 200001);
  StepMonth(year, month, -1);
  EXPECT_EQ(year * 100 + month, 199912);
  year = kFirstCalendarYear, month = 1;
  StepMonth(year, month, -1);
  EXPECT_EQ(year * 100 + month, 101);
  year = kLastCalendarYear, month = 12;
  StepMonth(year, month, 1);
  EXPECT_EQ(year * 100 + month, 999912);
}

TEST(CalendarColours, ByDisplayType) {
  const std::pair<int, CalendarColours> cases[] = {{0, {0x07, 0x07}},
                                                   {1, {0x07, 0x07}},
                                                   {2, {0x07, 0x4F}},
                                                   {3, {0x4F, 0x4F}},
                                                   {4, {0x4F, 0x4F}}};
  for (auto [type, expected] : cases) {
    const CalendarColours c = CalendarColoursFor(type);
    EXPECT_EQ(c.text, expected.text) << type;
    EXPECT_EQ(c.window, expected.window) << type;
  }
}

class CalendarTest : public test::CompanionTest {
 protected:
  bool RunCal() {
    return Run([&] { return RunCalendar(p, state, mainFolder); });
  }
  // Each month shown in turn, with the screen as it stood last.
  std::vector<std::pair<std::string, Console>> MonthsShown() const {
    std::vector<std::pair<std::string, Console>> months;
    for (const auto& frame : t.display.frames) {
      const std::string title = test::RowText(frame.screen, 10, 34, 10);
      if (title.find(" - ") == std::string::npos) continue;  // the window is still opening
      if (months.empty() || months.back().first != title) months.push_back({title, frame.screen});
      months.back().second = frame.screen;
    }
    return months;
  }
};

TEST_F(CalendarTest, OpensOnTodaysMonthWithTodayBlinking) {
  FillScreen();
  state.selectedName = "PICK3";
  state.gameType = GameType::Digit3;
  state.soundMode = kSoundTick;
  state.startedByMain = true;
  t.input.Key("\x1b", 500);  // 15 March 1997 on the fake clock
  ASSERT_TRUE(RunCal());

  EXPECT_EQ(Row(7, 19, 39), Repeat("░", 39));
  EXPECT_EQ(Row(19, 19, 39), Repeat("░", 39));
  EXPECT_EQ(Attrs(12, 20, 1), "4F");
  EXPECT_EQ(Row(8, 20, 37), " Press Mouse Key or Esc Key to Close ");
  EXPECT_EQ(Attrs(8, 21, 1), "40");
  EXPECT_EQ(Row(10, 34, 10), "MAR - 1997");
  EXPECT_EQ(Row(11, 22, 33), "Sun  Mon  Tue  Wed  Thu  Fri  Sat");
  // March 1997 starts on a Saturday and, with 31 days, takes six week rows.
  EXPECT_EQ(Row(12, 20, 37), "                                 1   ");
  EXPECT_EQ(Row(13, 22, 35), " 2    3    4    5    6    7    8   ");
  EXPECT_EQ(Row(14, 22, 35), " 9   10   11   12   13   14   15   ");
  EXPECT_EQ(Row(17, 22, 35), "30   31                            ");
  EXPECT_EQ(Row(18, 20, 37), "Left/Right Numeric Key Changes Month!");
  EXPECT_EQ(Attrs(18, 20, 1), "40");
  EXPECT_EQ(Attrs(14, 52, 2), "CFCF");  // the 15th, today
  EXPECT_EQ(Attrs(14, 47, 2), "4F4F");
  // The screen the main program left stays around the window.
  EXPECT_EQ(Row(5), test::RowText(launcher.screen, 5));
  EXPECT_EQ(Row(5, 1, 3), "ghi");

  ASSERT_TRUE(launcher.handedOver);
  EXPECT_EQ(Started(), "KRV30");
  SharedState expected = state;
  expected.returningFromCompanion = true;
  EXPECT_EQ(launcher.state, expected);
  EXPECT_FALSE(p.mouse.PointerShown());
  KRV_EXPECT_SCREEN(p.console, "calendar_today");
}

TEST_F(CalendarTest, LeftAndRightStepOverTheYearAndTodayBlinksOnlyInItsMonth) {
  t.clock.SetLocal(LocalTime{1999, 12, 31, 12, 0, 0, 0});
  t.input.Extended(scan::kRight, 500)
      .Extended(scan::kLeft, 1000)
      .Extended(scan::kLeft, 1000)
      .Key("\x1b", 1000);
  ASSERT_TRUE(RunCal());
  const auto months = MonthsShown();
  ASSERT_EQ(months.size(), 4u);
  EXPECT_EQ(months[0].first, "DEC - 1999");
  EXPECT_EQ(test::RowAttributes(months[0].second, 16, 47, 2), "CFCF");  // Friday the 31st, today
  EXPECT_EQ(months[1].first, "JAN - 2000");
  // 1 January 2000 was a Saturday; the 31st is on row 17 and does not blink.
  EXPECT_EQ(test::RowText(months[1].second, 12, 52, 2), " 1");
  EXPECT_EQ(test::RowText(months[1].second, 17, 22, 7), "30   31");
  EXPECT_EQ(test::RowAttributes(months[1].second, 17, 27, 2), "4F4F");
  EXPECT_EQ(months[2].first, "DEC - 1999");
  EXPECT_EQ(test::RowAttributes(months[2].second, 16, 47, 2), "CFCF");
  EXPECT_EQ(months[3].first, "NOV - 1999");
  EXPECT_TRUE(launcher.handedOver);
}

TEST_F(CalendarTest, ALeftClickReturnsAndOtherKeysAreIgnored) {
  t.input.Key("x", 300).Key("\r", 300).Press(button::kLeft, 5, 5, 300);
  ASSERT_TRUE(RunCal());
  EXPECT_EQ(Row(10, 34, 10), "MAR - 1997");
  EXPECT_TRUE(launcher.state.returningFromCompanion);
}

TEST_F(CalendarTest, OnAMonochromeDisplayTheHintsStayReadable) {
  struct MonoDisplay : test::FrameDisplay {
    using FrameDisplay::FrameDisplay;
    bool Colour() const override { return false; }
  } mono{t.clock};
  Platform monoPlatform{t.clock, t.input, mono, t.speaker, t.printer, launcher};
  t.input.Key("\x1b", 500);
  // Escape starts the main program again, which ends the run.
  EXPECT_THROW(RunCalendar(monoPlatform, state, mainFolder), test::ProgramReplaced);
  const Console& shown = monoPlatform.console;
  EXPECT_EQ(test::RowAttributes(shown, 12, 20, 1), "07");  // the window
  EXPECT_EQ(test::RowAttributes(shown, 10, 34, 1), "07");  // the title
  // Black on the black background would hide the hints: they keep the text colour.
  EXPECT_EQ(test::RowAttributes(shown, 8, 21, 1), "07");
  EXPECT_EQ(test::RowAttributes(shown, 18, 20, 1), "07");
  EXPECT_EQ(test::RowAttributes(shown, 14, 52, 2), "8F8F");  // today, blinking
  EXPECT_EQ(test::RowAttributes(shown, 14, 47, 2), "0F0F");
}

// Sounds made by a calendar run with the sound mode and the keys given.
size_t CalendarSounds(SoundMode sound, const std::vector<int>& scanCodes,
                      const std::string& folder) {
  test::TestPlatform t;
  test::ExecLauncher launcher;
  Platform p{t.clock, t.input, t.display, t.speaker, t.printer, launcher};
  for (int code : scanCodes) t.input.Extended(code, 3000);
  t.input.Key("\x1b", 3000);
  SharedState state;
  state.soundMode = sound;
  EXPECT_THROW(RunCalendar(p, state, folder), test::ProgramReplaced);
  return t.speaker.Events().size();
}

TEST_F(CalendarTest, EveryNewMonthExplodesTheWindowWithTheUsersSound) {
  const size_t once = CalendarSounds(kSoundBeep, {}, mainFolder);
  const size_t twice = CalendarSounds(kSoundBeep, {scan::kRight}, mainFolder);
  EXPECT_GT(once, 0u);
  EXPECT_EQ(twice, 2 * once);
  EXPECT_EQ(CalendarSounds(kSoundOff, {scan::kRight}, mainFolder), 0u);
}

}  // namespace
}  // namespace krv
