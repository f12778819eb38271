// The 100,000-drawing databases the benchmarks read: random drawings in
// date order, written in the drawing file's own form in the current folder.
#pragma once

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "data/files.h"
#include "data/game_type.h"

namespace bench {

inline constexpr int kBenchDrawings = 100000;

// The date key of drawing i: one a day, 28 days a month, from 1700 on.
inline std::string BenchDateOf(int i) {
  char date[32];
  std::snprintf(date, sizeof date, "%04d%02d%02d", 1700 + i / 336, 1 + i / 28 % 12, 1 + i % 28);
  return date;
}

// NAME.KRV of count random drawings: digits digits a drawing, or six
// different numbers of 1-49 when digits is 0.
inline void WriteBenchDatabase(const std::string& name, int digits, int count = kBenchDrawings) {
  std::mt19937 random(1997);
  std::string text;
  for (int i = 0; i < count; ++i) {
    std::string numbers;
    if (digits > 0) {
      for (int d = 0; d < digits; ++d) numbers += static_cast<char>('0' + random() % 10);
    } else {
      std::vector<int> six;
      while (six.size() < 6) {
        const int n = 1 + static_cast<int>(random() % 49);
        if (std::find(six.begin(), six.end(), n) == six.end()) six.push_back(n);
      }
      std::sort(six.begin(), six.end());
      numbers = krv::FormatNumbers(krv::GameType::Lotto6, six);
    }
    krv::AppendDrawingLine(text, krv::Drawing{BenchDateOf(i), numbers});
  }
  std::FILE* file = std::fopen((name + ".KRV").c_str(), "wb");
  std::fwrite(text.data(), 1, text.size(), file);
  std::fclose(file);
}

}  // namespace bench
