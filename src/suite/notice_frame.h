// The double-line box 54 columns wide at column 14 with its black shadow:
// the frame of the main screen's centre box and of the notices.
#pragma once

#include <functional>
#include <string_view>

#include "platform/platform.h"

namespace krv {

constexpr int kNoticeLeft = 14;
constexpr int kNoticeWidth = 54;  // columns 14-67, 52 inside

// Draws the frame on rows top..top + 4 in attribute, then the shadow: columns
// 68-69 of rows top + 1..top + 4 and columns 16-69 of row top + 5.
void DrawNoticeFrame(Platform& p, int top, ColorAttribute attribute);

// A framed notice of three centred lines on rows 11-15, then a wait for a key
// or click without time-out.
void ShowNotice(Platform& p, std::string_view line1, std::string_view line2,
                std::string_view line3);

// One line on row 24, centred in bright white on red and cut to the screen;
// signal sounds as it appears. It stays until a key or a click, then the row
// is as it was.
void ShowRowNotice(Platform& p, std::string_view text, const std::function<void()>& signal);

// A command that cannot run says why on row 24, with the error chirp of the
// user's sound setting.
void ShowRefusal(Platform& p, std::string_view text, int sound);

// The refusal of a command that needs a selected database.
extern const char* const kNoSelectionRefusal;

// The line the notices end with.
extern const char* const kPressForMainMenu;

}  // namespace krv
