// The field editor: edits one fixed-width text field of a given type.
#pragma once

#include <string>

#include "platform/platform.h"

namespace krv {

// type: "I"/"i" digits, "W"/"w" whole numbers, "F"/"f" decimals, "A"/"a"
// letters, digits, "-" and blank, "B"/"b" letters, "YN"/"yn", "X"/"x"/""
// anything; "A" and "X" (upper case only) capitalise typed letters. Any other
// type takes nothing. exitKey: the key that ended the
// editing (13, 9, 27, the character 15 for Shift+Tab, an extended key code,
// or "row:col" of a click); left as the caller set it when Alt ended it.
void EditField(Platform& p, int row, int col, int maxLength, const std::string& type,
               int fillChar, ColorAttribute editColour, ColorAttribute doneColour, int insertFlag,
               int insertCursorStart, int overwriteCursorStart, int mouseEnabled, int sound,
               const std::string& initialText, std::string& resultText, std::string& exitKey);

}  // namespace krv
