// Compares what a terminal shows (a TerminalModel) with the console: the
// same character in every cell, and the same colours and attributes, of
// which a blank shows only its background.
#pragma once

#include <optional>
#include <string>

#include "platform/console.h"
#include "platform/mouse_driver.h"
#include "platform/screen_encoder.h"
#include "platform/terminal_codes.h"
#include "support/terminal_model.h"

namespace krv::test {

// What a terminal with these codes should show for a console cell.
ModelCell ExpectedCell(ScreenCell cell, const TerminalCodes& codes, GlyphSet glyphs);
// Whether the model's cell shows what was expected.
bool Shows(const ModelCell& got, const ModelCell& expected);
// The first cell (row by row) where the model differs from the console with
// the pointer drawn over it, described for a failure message; empty when
// they agree. Cells of a larger terminal outside the 80x25 screen must stay
// plain blanks. With untouchedAreBlanks a cell the model never saw written
// need only be a blank: tmux capture-pane leaves out the erased cells at the
// end of a line, whatever their background.
std::string FirstDifference(const TerminalModel& model, int rows, int cols, const Console& console,
                            const std::optional<PointerOverlay>& pointer,
                            const TerminalCodes& codes, GlyphSet glyphs,
                            bool untouchedAreBlanks = false);

}  // namespace krv::test
