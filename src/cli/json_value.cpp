#include "cli/json_value.h"

#include <cmath>

namespace krv {

Json JsonReal(double value) { return std::isfinite(value) ? Json(value) : Json(nullptr); }

void WriteJson(std::ostream& out, const Json& value) {
  out << value.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
}

std::string JsonString(std::string_view text) {
  return Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace krv
