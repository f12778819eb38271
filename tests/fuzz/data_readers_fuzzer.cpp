// Fuzzes the readers of the catalogue, drawing and settings files with
// arbitrary file content. Besides not crashing, what is read must write back
// to a canonical form that reads back the same.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "data/files.h"
#include "data/game_type.h"
#include "data/line_sort.h"
#include "data/settings_file.h"

namespace {

std::filesystem::path workFolder;

void Check(bool condition) {
  if (!condition) std::abort();
}

void RemoveWorkFolder() {
  std::error_code ignored;
  std::filesystem::current_path(workFolder.parent_path(), ignored);
  std::filesystem::remove_all(workFolder, ignored);
}

void WriteFile(const char* name, std::string_view bytes) {
  std::ofstream(name, std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());
}

void CheckDrawingsRoundTrip(std::string_view text) {
  const std::vector<krv::Drawing> drawings = krv::ParseDrawings(text);
  std::string canonical;
  for (const krv::Drawing& d : drawings) {
    if (!krv::AppendDrawingLine(canonical, d)) return;  // refused: a rewrite would stop here
  }
  Check(krv::ParseDrawings(canonical) == drawings);
  Check(krv::SplitLines(canonical).size() == drawings.size());

  for (const krv::GameTypeInfo& info : krv::GameTypes()) {
    for (const krv::Drawing& d : drawings) {
      if (auto values = krv::ParseNumbers(info.type, d.numbers)) {
        Check(krv::FormatNumbers(info.type, *values) == d.numbers);
      }
    }
  }
}

void CheckCatalogRoundTrip(std::string_view text) {
  const std::vector<krv::CatalogEntry> entries = krv::ParseCatalog(text);
  const std::vector<krv::CatalogEntry> first = krv::ParseCatalog(text, krv::kCatalogLimit);
  Check(first.size() <= krv::kCatalogLimit);
  Check(std::equal(first.begin(), first.end(), entries.begin()));
  std::string canonical;
  for (const krv::CatalogEntry& e : entries) {
    if (!krv::AppendCatalogLine(canonical, e)) return;
  }
  Check(krv::ParseCatalog(canonical) == entries);
}

// The line sort gives the order of a plain stable sort, for any bytes.
void CheckLineSort(std::string_view text) {
  std::vector<std::string_view> lines = krv::SplitLines(text);
  std::vector<std::string_view> expected = lines;
  std::stable_sort(expected.begin(), expected.end());
  krv::SortLineViews(lines);
  Check(lines == expected);
  Check(krv::SplitLines(krv::JoinLines(lines)) == lines);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::string pattern = (std::filesystem::temp_directory_path() / "krv-fuzz-XXXXXX").string();
  Check(mkdtemp(pattern.data()) != nullptr);
  workFolder = pattern;
  std::filesystem::current_path(workFolder);
  std::atexit(RemoveWorkFolder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckDrawingsRoundTrip(text);
  CheckCatalogRoundTrip(text);
  CheckLineSort(text);

  // The same bytes as files on disk, through the operations the program calls.
  WriteFile("LOTNAMES.KRV", text);
  WriteFile("FUZZ.KRV", text);
  WriteFile("SOUND.DAT", text);
  const krv::DataFolder folder;  // the work folder, made current at start
  const std::vector<krv::CatalogEntry> catalog = krv::ReadCatalog(folder);
  Check(catalog.size() <= krv::kCatalogLimit);
  for (const krv::CatalogEntry& entry : catalog) {
    if (!krv::IsPlainFileName(entry.name)) {
      Check(krv::ReadDrawings(folder, entry.name).empty());
      continue;
    }
    Check(entry.name.find('/') == std::string::npos);
  }
  const std::vector<krv::Drawing> drawings = krv::ReadDrawings(folder, "FUZZ");
  Check(krv::CountDrawings(folder, "FUZZ") == static_cast<int>(drawings.size()));
  Check(drawings == krv::ParseDrawings(text));
  Check(krv::ReadSettingLetter(folder, "SOUND.DAT") == (size == 0 ? '\0' : text[0]));
  return 0;
}
