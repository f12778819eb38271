// The field editor: edits one fixed-width text field of a given type.
#pragma once

#include <string>

#include "platform/platform.h"
#include "ui/colours.h"
#include "ui/sounds.h"

namespace krv {

struct FieldOptions {
  int row = 1;
  int col = 1;
  int maxLength = 1;
  // "I"/"i" digits, "W"/"w" whole numbers, "F"/"f" decimals, "A"/"a"
  // letters, digits, "-" and blank, "B"/"b" letters, "YN"/"yn", "X"/"x"/""
  // anything; "A" and "X" (upper case only) capitalise typed letters. Any
  // other type takes nothing.
  std::string type{};
  char fill = ' ';  // shown in the free cells while editing
  ColorAttribute editColour = kWhiteOnCyan;
  ColorAttribute doneColour = kWhiteOnCyan;
  bool insert = false;      // start inserting behind the text instead of overwriting from its start
  int insertCursorTop = 0;  // first scan line of the cursor while inserting
  int overwriteCursorTop = 0;  // and while overwriting
  bool mouse = true;
  int sound = kSoundOff;
  std::string initialText{};
};

struct FieldResult {
  std::string text{};
  // The key that ended the editing: 13, 9, 27, the character 15 for
  // Shift+Tab, an extended key code, or "row:col" of a click; empty when
  // Alt ended it.
  std::string exitKey{};
};

FieldResult EditField(Platform& p, const FieldOptions& options);

}  // namespace krv
