// The pop-up menu: a framed window with a title and a short list of choices.
//
// Also the menu-text helpers that the scrolling list shares with it: item
// padding and trimming, the centred title with its separator and the
// three-times flash of a chosen entry.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

namespace krv {

// chosen: in negative to flash the choice; out the 1-based item chosen, 0
// when cancelled. The items come back with leading and trailing spaces
// removed.
void PopUpMenu(Platform& p, const std::string& title, int top, int left, int count, int width,
               std::vector<std::string>& items, ColorAttribute normal, ColorAttribute highlight,
               ColorAttribute titleColour, int shadow, int mouseEnabled, int sound, int& chosen,
               int startItem);

// Shared with the scrolling list.

// The first count items as the menu holds them: a blank, the text cut to
// width - 3 characters, blanks up to width - 2.
std::vector<std::string> PadMenuItems(const std::vector<std::string>& items, int count, int width);
// Writes the held items back to the caller's array without their leading and
// trailing blanks.
void StoreMenuItemsTrimmed(const std::vector<std::string>& padded, std::vector<std::string>& items);
std::string TrimBlanks(const std::string& text);
// The title row at top + 1 (centred with blanks, kept inside the frame) and
// the separator at top + 2.
void DrawMenuHeading(Platform& p, const std::string& title, int top, int left, int width,
                     ColorAttribute normal, ColorAttribute titleColour);
std::string CentredMenuTitle(const std::string& title, int width);
// Highlight, then normal, three times, each drawing held for one clock tick
// (a key or click cuts it short).
void FlashMenuItem(Platform& p, const std::string& text, int row, int col, ColorAttribute highlight,
                   ColorAttribute normal);

}  // namespace krv
