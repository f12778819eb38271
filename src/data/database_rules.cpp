#include "data/database_rules.h"

#include "data/file_name.h"
#include "data/line_form.h"
#include "data/typed_number.h"

namespace krv {

std::string CatalogKey(std::string_view name) {
  std::string key(name.substr(0, kNameLength));
  for (char& c : key) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
  return key;
}

bool IsNameCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

std::string NameRefusal(std::string_view name) {
  if (name.empty()) return "the name is empty";
  if (name.size() > kNameLength) return "the name is longer than 8 characters";
  for (char c : name) {
    if (!IsNameCharacter(c)) return "a name holds only letters, digits and \"-\"";
  }
  if (!IsPlainFileName(CatalogKey(name))) return "the name is one of the system's own files";
  return "";
}

bool IsAcceptableHighest(std::string_view text) {
  const int value = TypedNumberValue(text);
  return value >= kLowestHighestNumber && value <= kHighestHighestNumber && IsWritableText(text);
}

bool NameTaken(std::span<const CatalogEntry> catalog, std::string_view name) {
  const std::string key = CatalogKey(name);
  for (const CatalogEntry& entry : catalog) {
    if (CatalogKey(entry.name) == key) return true;
  }
  return false;
}

}  // namespace krv
