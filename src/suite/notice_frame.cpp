#include "suite/notice_frame.h"

#include <string>

#include "ui/keys.h"
#include "ui/mouse.h"
#include "ui/window.h"

namespace krv {

const char* const kPressForMainMenu = "> Press Any Key for Main Menu! <";

void DrawNoticeFrame(Platform& p, int top, ColorAttribute attribute) {
  const int inner = kNoticeWidth - 2;
  const std::string edge = Cp437("═");
  std::string rule;
  for (int i = 0; i < inner; ++i) rule += edge;
  PrintAt(p, Cp437("╔") + rule + Cp437("╗"), top, kNoticeLeft, attribute);
  for (int row = top + 1; row <= top + 3; ++row)
    PrintAt(p, Cp437("║") + std::string(inner, ' ') + Cp437("║"), row, kNoticeLeft, attribute);
  PrintAt(p, Cp437("╚") + rule + Cp437("╝"), top + 4, kNoticeLeft, attribute);

  const ColorAttribute shadow = AttributeOf(0, 0);
  const int right = kNoticeLeft + kNoticeWidth - 1;
  for (int row = top + 1; row <= top + 4; ++row) PrintAt(p, "  ", row, right + 1, shadow);
  PrintAt(p, std::string(kNoticeWidth, ' '), top + 5, kNoticeLeft + 2, shadow);
}

void ShowNotice(Platform& p, std::string_view line1, std::string_view line2,
                std::string_view line3) {
  HideMouse(p);
  DrawNoticeFrame(p, 11, AttributeOf(15, 1));
  p.console.SetColor(14, 1);
  const std::string_view lines[] = {line1, line2, line3};
  for (int i = 0; i < 3; ++i) {
    p.console.Locate(12 + i, 0);
    CenterText(p, lines[i]);
  }
  ShowMouse(p);
  WaitKeyOrMouse(p, 0);
}

}  // namespace krv
