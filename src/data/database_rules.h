// The rules a new database must meet, shared by the create screen and the
// command-line tool: the form of its name, the highest number of a lotto
// game, the names already taken and the size of the catalogue.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "data/records.h"

namespace krv {

inline constexpr size_t kNameLength = 8;
inline constexpr int kLowestHighestNumber = 15;
inline constexpr int kHighestHighestNumber = 99;

// Names are told apart by their first 8 characters in upper case.
std::string CatalogKey(std::string_view name);

// The characters a name may hold: letters, digits and "-".
bool IsNameCharacter(char c);

// Why a typed name cannot name a new database, or empty when it can: it is
// 1-8 name characters and not the name of one of the system's own files.
std::string NameRefusal(std::string_view name);

// Whether the highest-number text is accepted for a lotto game: its numeric
// value (leading digits, blanks ignored) lies between 15 and 99 and it can
// be stored in the catalogue (it holds no double quote or line break).
bool IsAcceptableHighest(std::string_view text);

// Whether a catalogue entry already has the name (compared by CatalogKey).
bool NameTaken(std::span<const CatalogEntry> catalog, std::string_view name);

}  // namespace krv
