// Reading drawings from a delimited text file made by another program: the
// layout of the file is judged from its header and the values of all its
// rows (see ChooseLayout), then every row is read by it and checked against
// the game. Pure: text in, drawing records and refusals out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/import_layout.h"

namespace krv {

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
  // The refused rows are kept up to this many, with their reasons; the rest
  // are counted, so that a file of refused rows takes no memory beyond them.
  static constexpr size_t kRejectedKept = 1000;

  // The drawings in file order: each is recordWidth bytes, its date key
  // and then its numbers text, in the records of the part of the file it
  // came from (parts are read side by side and never copied together);
  // lines holds its line in the file.
  struct Part {
    size_t first;  // the index of its first drawing
    std::string records;
  };
  std::vector<Part> parts;
  size_t recordWidth = 0;
  std::vector<int> lines;
  size_t Count() const { return lines.size(); }
  ImportedDrawing Drawing(size_t i) const {
    size_t part = parts.size() - 1;
    while (parts[part].first > i) --part;
    const std::string_view record = std::string_view(parts[part].records)
                                        .substr((i - parts[part].first) * recordWidth, recordWidth);
    return {lines[i], record.substr(0, 8), record.substr(8)};
  }

  std::vector<RejectedRow> rejected;  // in file order, the first kRejectedKept
  size_t rejectedCount = 0;
  size_t dataRows = 0;  // rows of the file below the header, blank ones not counted
  size_t leftOut = 0;   // rows --where left out
  bool header = false;  // the first row named the columns
  char separator = ',';
  // Set when the options do not fit the file (a column it does not have, a
  // --date-format that gives no date): bad usage; nothing is read then.
  std::string optionError;
  // Set when the file holds no rows, or can be read two ways or none: the
  // reason and the option that settles it; nothing is read then.
  std::string layoutError;
  std::vector<std::string> notes;  // how the file was read, for the report
};

// Every row of text, a drawing or a refusal; blank rows count as neither.
// Drawings come out in the stored form: lotto main numbers in ascending
// order, the bonus ball apart, digits in the order given.
ImportRows ReadImportRows(std::string_view text, const ImportGame& game,
                          const ImportOptions& options);

}  // namespace krv
