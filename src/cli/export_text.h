// The drawings of a database as a CSV or JSON file for other programs: the
// date in ISO form, the numbers as integers, the bonus ball in a column of
// its own, a header row naming the columns. krv import reads the CSV back.
#pragma once

#include <string>
#include <vector>

#include "cli/data_access.h"
#include "cli/json_value.h"

namespace krv {

// "date,n1,...,n6", "date,d1,d2,d3" or "date,n1,...,n5,bonus".
std::string ExportHeader(const GameTypeInfo& info);

// values are the drawings' values (DrawingValues), one per drawing.
std::string ExportCsv(const Database& database, const std::vector<std::vector<int>>& values);
Json ExportJson(const Database& database, const std::vector<std::vector<int>>& values);

}  // namespace krv
