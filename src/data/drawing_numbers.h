// The numbers texts of a database's drawings as an analysis reads them: all
// of them, the last N, or the file as the ten-drawings check read it once
// (its text and where each record's numbers stand in it) so that one
// analysis reads the file only once.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/data_folder.h"
#include "data/file_result.h"

namespace krv {

// A database's drawing file as the ten-drawings check before an analysis
// read it: its text and where the numbers text of every record stands in
// it, in file order (8 bytes a drawing, no string of each).
struct CheckedDrawings {
  struct Place {
    std::uint32_t at = 0;
    std::uint32_t length = 0;
  };
  std::string name;  // the database they were read from
  std::string text;
  std::vector<Place> numbers;
  std::string_view Numbers(size_t i) const {
    return std::string_view(text).substr(numbers[i].at, numbers[i].length);
  }
};

// What reading a drawing file for the ten-drawings check found.
struct CheckedDrawingsRead {
  int count = 0;        // the records of the file
  bool placed = false;  // every record placed; false for a text beyond 4 GiB
};

// Reads the drawing file of databaseName into checked (its name, text and
// the place of every record's numbers). A text beyond what the places hold
// (4 GiB) is only counted and its places stay empty.
CheckedDrawingsRead ReadCheckedDrawings(const DataFolder& folder, std::string_view databaseName,
                                        CheckedDrawings& checked, FileResult* read = nullptr);

// The numbers text of every record of the database's drawing file, in file
// order (the file is created empty when missing). All records are kept,
// however many, so that the last N are always the most recent drawings.
std::vector<std::string> LoadDrawingNumbers(const DataFolder& folder,
                                            std::string_view databaseName);

// The numbers texts of the last `entries` drawings of databaseName (all when
// there are fewer), oldest first: from checked where it was read from that
// database, or else read now with LoadDrawingNumbers.
std::vector<std::string> LastDrawingNumbers(const CheckedDrawings* checked,
                                            const DataFolder& folder, std::string_view databaseName,
                                            int entries);

}  // namespace krv
