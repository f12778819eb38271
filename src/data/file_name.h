// The names of the data files.
#pragma once

#include <string>
#include <string_view>

namespace krv {

inline constexpr char kCatalogFileName[] = "LOTNAMES.KRV";
inline constexpr char kScratchFileName[] = "TEMPNAME.KRV";
inline constexpr char kDrawingFileExtension[] = ".KRV";

// True when name + ".KRV" names a plain file in the data folder that is
// not one of the system's own files: name is not empty and holds no slash,
// backslash, "..", control character (0-31, 127), and is not LOTNAMES or
// TEMPNAME in any letter case. Catalogue entries whose name fails this are
// never used to form a path: the operations that take a database name refuse
// them (no file is read, created or removed), while ReadCatalog still lists
// them so a list can show them and RemoveCatalogEntry can drop them.
bool IsPlainFileName(std::string_view name);

// True for the names of the data folder's own files, which nothing but the
// data layer may write: the catalogue, the drawing files and the scratch
// file (every name ending in ".KRV"), the settings files, the lock and the
// change journal with its staged files.
bool IsDataFolderFileName(std::string_view name);

// name + ".KRV", the name exactly as stored (no case change).
std::string DrawingFileName(std::string_view name);

}  // namespace krv
