// The colour attributes the screens use, named foreground on background
// (white is the bright one, light grey the normal text colour).
#pragma once

#include "platform/screen_cell.h"

namespace krv {

constexpr ColorAttribute kLightGreyOnBlack = AttributeOf(7, 0);     // 0x07
constexpr ColorAttribute kDarkGreyOnBlack = AttributeOf(8, 0);      // 0x08, the shadows
constexpr ColorAttribute kLightGreenOnBlack = AttributeOf(10, 0);   // 0x0A
constexpr ColorAttribute kYellowOnBlack = AttributeOf(14, 0);       // 0x0E
constexpr ColorAttribute kWhiteOnBlack = AttributeOf(15, 0);        // 0x0F
constexpr ColorAttribute kWhiteOnBlue = AttributeOf(15, 1);         // 0x1F
constexpr ColorAttribute kBlackOnCyan = AttributeOf(0, 3);          // 0x30
constexpr ColorAttribute kDarkGreyOnCyan = AttributeOf(8, 3);       // 0x38
constexpr ColorAttribute kWhiteOnCyan = AttributeOf(15, 3);         // 0x3F
constexpr ColorAttribute kBlackOnRed = AttributeOf(0, 4);           // 0x40
constexpr ColorAttribute kWhiteOnRed = AttributeOf(15, 4);          // 0x4F
constexpr ColorAttribute kBlinkingWhiteOnRed = AttributeOf(31, 4);  // 0xCF
constexpr ColorAttribute kWhiteOnLightGrey = AttributeOf(15, 7);    // 0x7F

}  // namespace krv
