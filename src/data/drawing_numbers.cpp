/*
 * Reduces a drawing file to the numbers texts an analysis works on, either as offsets into one
 * kept copy of the text or as a string for each record. ReadCheckedDrawings fills the kept copy
 * first; LastDrawingNumbers then cuts the tail out of it when the names match, and otherwise goes
 * back to the file through LoadDrawingNumbers.
 */
#include "data/drawing_numbers.h"

#include <algorithm>
#include <array>
#include <limits>

#include "data/files.h"
#include "data/line_form.h"

namespace krv {

CheckedDrawingsRead ReadCheckedDrawings(const DataFolder& folder, std::string_view databaseName,
                                        CheckedDrawings& checked, FileResult* read) {
  checked.name = std::string(databaseName);
  checked.text = ReadDrawingText(folder, databaseName, read);
  // A reused checked would otherwise keep places that point into its previous text.
  checked.numbers.clear();
  const std::string& text = checked.text;
  CheckedDrawingsRead result;
  // Room for every record at once (a line ends in CR, LF or both). A text
  // beyond what the places hold (4 GiB) is only counted: the analysis then
  // reads the file for itself.
  result.placed = text.size() <= std::numeric_limits<std::uint32_t>::max();
  // "a CR LF b CR LF" counts 2 of each, so 3 places are reserved; the extra one is for a last line
  // without an ending.
  if (result.placed)
    checked.numbers.reserve(
        static_cast<size_t>(std::max(std::count(text.begin(), text.end(), '\n'),
                                     std::count(text.begin(), text.end(), '\r')) +
                            1));
  LineReader reader(text);
  std::array<std::string_view, 2> fields;
  while (reader.Next(fields)) {
    ++result.count;
    if (!result.placed) continue;
    // The fields are views into the text (empty ones may point anywhere).
    const size_t at = fields[1].empty() ? 0 : static_cast<size_t>(fields[1].data() - text.data());
    // Offsets stay right when checked is copied or moved, which views into its text would not. The
    // casts lose nothing, as placed bounds the size of the text.
    checked.numbers.push_back(
        {static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(fields[1].size())});
  }
  return result;
}

std::vector<std::string> LoadDrawingNumbers(const DataFolder& folder,
                                            std::string_view databaseName) {
  std::vector<std::string> numbers;
  for (Drawing& drawing : ReadDrawings(folder, databaseName))
    numbers.push_back(std::move(drawing.numbers));
  return numbers;
}

std::vector<std::string> LastDrawingNumbers(const CheckedDrawings* checked,
                                            const DataFolder& folder, std::string_view databaseName,
                                            int entries) {
  // A negative entries counts as 0 and gives an empty list.
  const size_t wanted = static_cast<size_t>(std::max(entries, 0));
  if (!checked || checked->name != databaseName) {
    std::vector<std::string> numbers = LoadDrawingNumbers(folder, databaseName);
    if (numbers.size() > wanted)
      numbers.erase(numbers.begin(), numbers.end() - static_cast<std::ptrdiff_t>(wanted));
    return numbers;
  }
  const size_t total = checked->numbers.size();
  std::vector<std::string> numbers;
  numbers.reserve(std::min(wanted, total));
  // With 5 records and 2 wanted this starts at 3; with 9 wanted it starts at 0, as the min keeps
  // the unsigned subtraction from wrapping.
  for (size_t i = total - std::min(wanted, total); i < total; ++i)
    numbers.emplace_back(checked->Numbers(i));
  return numbers;
}

}  // namespace krv
