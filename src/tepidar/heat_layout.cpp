#include "tepidar/heat_layout.h"

#include <algorithm>

namespace krv {

namespace {

const std::vector<HeatColumns> kThreeGroups = {{13, 19, 23}, {33, 39, 43}, {53, 59, 63}};

HeatLayout Digits() {
  return {
      "Digits", 0, 9, 6, 29, 19, 50, 6, 33, 0, 0, 8, 17, 10, {{33, 39, 43}}, HeatFrame::kOneTable,
      5};
}
HeatLayout UpTo30() {
  return {"UpTo30", 1,  30, 6, 8,  19, 70,           6,
          33,       19, 33, 8, 17, 10, kThreeGroups, HeatFrame::kThreeTables,
          5};
}
HeatLayout UpTo45() {
  return {"UpTo45", 1,  45, 6, 8,  24, 70,           6,
          33,       24, 33, 8, 22, 15, kThreeGroups, HeatFrame::kThreeTables,
          5};
}
HeatLayout UpTo60() {
  return {"UpTo60", 1, 60, 2, 8,  25, 70,           2,
          33,       2, 10, 4, 23, 20, kThreeGroups, HeatFrame::kThreeTables,
          5};
}
HeatLayout UpTo99() {
  return {"UpTo99",
          1,
          99,
          3,
          2,
          24,
          79,
          3,
          33,
          3,
          10,
          4,
          23,
          20,
          {{4, 8, 10}, {20, 24, 26}, {36, 40, 42}, {52, 56, 58}, {68, 72, 74}},
          HeatFrame::kBlockSeparators,
          3};
}

}  // namespace

std::optional<HeatLayout> ChooseHeatLayout(GameType gameType, int highest) {
  switch (gameType) {
    case GameType::Digit3:
    case GameType::Digit4:
      return Digits();
    case GameType::Lotto5:
    case GameType::Lotto6:
    case GameType::Lotto7:
    case GameType::Lotto5Bonus:
      if (highest < 15) return std::nullopt;
      if (highest <= 30) return UpTo30();
      if (highest <= 45) return UpTo45();
      if (highest <= 60) return UpTo60();
      return UpTo99();
    default:
      return std::nullopt;
  }
}

int LastShownValue(const HeatLayout& layout, int highest) {
  if (layout.firstValue == 0) return layout.topValue;
  return std::min(highest, layout.topValue);
}

}  // namespace krv
