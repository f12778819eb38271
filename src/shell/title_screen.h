// The full-screen title shown at a fresh start: the product name in block
// letters, the edition word, the motto and the publisher line.
#pragma once

#include "platform/platform.h"

namespace krv {

void ShowTitleScreen(Platform& p, int soundMode);

}  // namespace krv
