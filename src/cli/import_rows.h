// Reading drawings from a delimited text file made by another program: which
// column holds the date, the numbers and the bonus ball, and whether each row
// is a drawing of the game. Pure: text in, drawing records and refusals out.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "data/game_type.h"
#include "data/records.h"

namespace krv {

// A column is named by its header text (any letter case) or by its 1-based
// position. Empty or missing fields mean "find it": the first column whose
// text is a date, every other column for the numbers, and for the bonus-ball
// game a column whose header names a bonus ball.
struct ImportOptions {
  std::string dateColumn;
  std::vector<std::string> numberColumns;  // in the order their numbers are taken
  std::string bonusColumn;
  std::string dateFormat;  // see ParseDateKey; empty for the common forms
};

struct ImportGame {
  const GameTypeInfo* info;
  int highest;  // the highest lotto number; unused for digit games
};

// A drawing read from the file, in the stored form; its texts are kept by
// the ImportRows it came from.
struct ImportedDrawing {
  int line;                  // 1-based line number in the file
  std::string_view dateKey;  // YYYYMMDD
  std::string_view numbers;  // the numbers text of the game (see FormatNumbers)
};

struct RejectedRow {
  int line;
  std::string reason;
};

struct ImportRows {
  ImportRows() = default;
  // Moved, never copied: the drawings point into texts.
  ImportRows(ImportRows&&) = default;
  ImportRows& operator=(ImportRows&&) = default;

  std::vector<ImportedDrawing> drawings;  // in file order
  std::vector<RejectedRow> rejected;      // in file order
  bool header = false;                    // the first row named the columns
  char separator = ',';
  // Set when the options do not fit the file (a column name it does not
  // have); nothing else is read then.
  std::string optionError;
  // The texts of the drawings, one block per part of the file read; a
  // deque, so blocks stay where they are when more are added or it moves.
  std::deque<std::string> texts;
};

// Every row of text, a drawing or a refusal; blank rows count as neither.
// Drawings come out in the stored form: lotto main numbers in ascending
// order, the bonus ball apart, digits in the order given.
ImportRows ReadImportRows(std::string_view text, const ImportGame& game,
                          const ImportOptions& options);

// Whether a column header names a bonus ball (Bonus, Powerball, Mega Ball,
// Red Ball, Yellow Ball, Extra...).
bool NamesBonusBall(std::string_view header);

}  // namespace krv
