#include "cli/export_text.h"

#include <charconv>

#include "cli/date_text.h"
#include "cli/game_names.h"

namespace krv {

std::string ExportHeader(const GameTypeInfo& info) {
  std::string header = "date";
  const char letter = info.digitGame ? 'd' : 'n';
  for (int i = 1; i <= info.mainNumbers; ++i)
    header.append(1, ',').append(1, letter) += std::to_string(i);
  if (info.bonusBall) header += ",bonus";
  return header;
}

std::string ExportCsv(const Database& database, const std::vector<std::vector<int>>& values) {
  std::string csv = ExportHeader(*database.info) + "\n";
  csv.reserve(csv.size() + values.size() * 30);
  for (size_t i = 0; i < values.size(); ++i) {
    csv += IsoDate(database.drawings[i].dateKey);
    for (int value : values[i]) {
      char digits[8];
      csv += ',';
      csv.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    }
    csv += '\n';
  }
  return csv;
}

Json ExportJson(const Database& database, const std::vector<std::vector<int>>& values) {
  const GameTypeInfo& info = *database.info;
  Json drawings = Json::Array();
  for (size_t i = 0; i < values.size(); ++i) {
    Json numbers = Json::Array();
    for (int k = 0; k < info.mainNumbers; ++k) numbers.Add(Json::Int(values[i][k]));
    Json drawing = Json::Object();
    drawing.Set("date", Json::Text(IsoDate(database.drawings[i].dateKey)));
    drawing.Set("numbers", std::move(numbers));
    if (info.bonusBall) drawing.Set("bonus", Json::Int(values[i].back()));
    drawings.Add(std::move(drawing));
  }
  Json json = Json::Object();
  json.Set("name", Json::Text(database.entry.name));
  json.Set("type", Json::Text(GameTypeWord(database.entry.gameType)));
  json.Set("highest", Json::Int(database.highest));
  json.Set("drawings", std::move(drawings));
  return json;
}

}  // namespace krv
