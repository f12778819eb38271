#include "cli/drawing_merge.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_set>

#include "cli/parallel_parts.h"
#include "data/line_form.h"
#include "data/line_sort.h"

namespace krv {
namespace {

// A drawing as one number: its date and its values side by side. The values
// are the index of the set of main numbers in the combinatorial number
// system (below C(100, 7) < 2^34), times 100 plus the bonus ball, or the
// digits as a decimal number; the date takes the 17 bits above them. Eight
// bytes a drawing keep the set of 100,000 keys small enough for the caches.
using DrawingKey = uint64_t;
constexpr int kValueBits = 34;

// Binomial coefficients C(n, r) for n < 100 and r <= 7.
const std::array<std::array<uint64_t, 8>, 100>& Binomials() {
  static const auto table = [] {
    std::array<std::array<uint64_t, 8>, 100> c{};
    for (size_t n = 0; n < c.size(); ++n) {
      c[n][0] = 1;
      for (size_t r = 1; r < 8 && r <= n; ++r)
        c[n][r] = c[n - 1][r - 1] + (r < n ? c[n - 1][r] : 0);
    }
    return c;
  }();
  return table;
}

// A set of keys by open addressing: one flat table, no allocation per key.
class DrawingKeySet {
 public:
  explicit DrawingKeySet(size_t expected) {
    size_t capacity = 16;
    while (capacity < 2 * expected) capacity *= 2;
    slots_.assign(capacity, kEmpty);
  }

  // Adds key; false when it was there already.
  bool Insert(DrawingKey key) {
    const size_t mask = slots_.size() - 1;
    for (size_t i = Hash(key) & mask;; i = (i + 1) & mask) {
      if (slots_[i] == key) return false;
      if (slots_[i] == kEmpty) {
        slots_[i] = key;
        if (++size_ * 2 > slots_.size()) Grow();
        return true;
      }
    }
  }

 private:
  static constexpr DrawingKey kEmpty = ~DrawingKey{0};  // above every key

  // splitmix64's finaliser: every bit of the key reaches the low bits.
  static size_t Hash(DrawingKey z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<size_t>(z ^ (z >> 31));
  }

  void Grow() {
    std::vector<DrawingKey> old(slots_.size() * 2, kEmpty);
    old.swap(slots_);
    size_ = 0;
    for (DrawingKey key : old) {
      if (key != kEmpty) Insert(key);
    }
  }

  std::vector<DrawingKey> slots_;
  size_t size_ = 0;
};

// The date of a date key as a number below 2^17, for the years 1900-2099
// (months 0-12 and days 0-31, as drawing entry allows them).
std::optional<uint64_t> DateIndex(std::string_view dateKey) {
  if (dateKey.size() != 8) return std::nullopt;
  int digits[8];
  for (size_t i = 0; i < 8; ++i) {
    digits[i] = dateKey[i] - '0';
    if (digits[i] < 0 || digits[i] > 9) return std::nullopt;
  }
  const int year = digits[0] * 1000 + digits[1] * 100 + digits[2] * 10 + digits[3];
  const int month = digits[4] * 10 + digits[5], day = digits[6] * 10 + digits[7];
  if (year < 1900 || year > 2099 || month > 12 || day > 31) return std::nullopt;
  return static_cast<uint64_t>(((year - 1900) * 13 + month) * 32 + day);
}

int TwoDigits(std::string_view text, size_t pos) {
  if (pos + 2 > text.size()) return -1;
  const int tens = text[pos] - '0', ones = text[pos + 1] - '0';
  return tens < 0 || tens > 9 || ones < 0 || ones > 9 ? -1 : tens * 10 + ones;
}

// The key of a drawing whose numbers text is in the stored form of the game
// (see FormatNumbers), read in place: this runs for every stored and every
// imported drawing. Nothing for other texts, and for lotto drawings with a
// number twice (typed with the sort option off): no import can equal them.
std::optional<DrawingKey> KeyOf(std::string_view dateKey, std::string_view text,
                                const GameTypeInfo& info) {
  const std::optional<uint64_t> date = DateIndex(dateKey);
  if (!date || text.size() != static_cast<size_t>(info.numbersTextLength)) return std::nullopt;
  std::array<int, 8> values{};
  const int k = info.mainNumbers;
  for (int i = 0; i < k; ++i) {
    values[i] = info.digitGame ? text[i] - '0' : TwoDigits(text, 3 * static_cast<size_t>(i));
    if (values[i] < 0 || values[i] > (info.digitGame ? 9 : 99)) return std::nullopt;
    if (!info.digitGame && i + 1 < k && text[3 * i + 2] != '-') return std::nullopt;
  }
  uint64_t index = 0;
  if (info.digitGame) {
    for (int i = 0; i < k; ++i) index = index * 10 + static_cast<uint64_t>(values[i]);
  } else {
    // An insertion sort: at most seven numbers.
    for (int i = 1; i < k; ++i) {
      for (int j = i; j > 0 && values[j - 1] > values[j]; --j) std::swap(values[j - 1], values[j]);
    }
    for (int i = 0; i < k; ++i) {
      if (i > 0 && values[i] == values[i - 1]) return std::nullopt;
      index += Binomials()[static_cast<size_t>(values[i])][static_cast<size_t>(i) + 1];
    }
    if (info.bonusBall) {
      const size_t at = static_cast<size_t>(3 * k - 1);
      const int bonus = TwoDigits(text, at + 4);
      if (text.substr(at, 4) != " (B-" || text.back() != ')' || bonus < 0) return std::nullopt;
      index = index * 100 + static_cast<uint64_t>(bonus);
    }
  }
  return (*date << kValueBits) | index;
}

}  // namespace

MergeResult MergeImported(const std::vector<Drawing>& stored, const ImportRows& imported,
                          const GameTypeInfo& info) {
  DrawingKeySet known(stored.size() + imported.Count());
  std::unordered_set<uint64_t> storedDates;
  storedDates.reserve(stored.size());
  for (const Drawing& drawing : stored) {
    // A stored record that is not in the game's form matches no import.
    if (const std::optional<DrawingKey> key = KeyOf(drawing.dateKey, drawing.numbers, info))
      known.Insert(*key);
    if (const std::optional<uint64_t> date = DateIndex(drawing.dateKey)) storedDates.insert(*date);
  }
  MergeResult result;
  const size_t count = imported.Count();
  result.added.reserve(count);
  // The keys of a large import are found side by side: reading 100,000
  // drawings from memory is most of the work.
  std::vector<std::optional<DrawingKey>> keys(count);
  ForEachPart(count, PartCount(count), [&](size_t, size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) {
      const ImportedDrawing drawing = imported.Drawing(i);
      keys[i] = KeyOf(drawing.dateKey, drawing.numbers, info);
    }
  });
  // Added drawings a date, up to two: every date index is below 2^17.
  std::vector<uint8_t> perDate(size_t{1} << 17, 0);
  for (size_t i = 0; i < count; ++i) {
    const std::optional<DrawingKey>& key = keys[i];
    if (key && !known.Insert(*key)) {
      ++result.duplicates;
      continue;
    }
    if (key) {
      uint8_t& drawings = perDate[static_cast<size_t>(*key >> kValueBits)];
      if (drawings == 1) ++result.datesWithSeveral;
      drawings = static_cast<uint8_t>(std::min(2, drawings + 1));
    }
    if (key && !storedDates.empty() && storedDates.count(*key >> kValueBits) > 0) {
      result.sameDateLines.push_back(imported.lines[i]);
    }
    result.added.push_back(i);
  }
  return result;
}

std::optional<std::string> MergedDrawingText(const std::vector<Drawing>& stored,
                                             const ImportRows& imported,
                                             const std::vector<size_t>& added, bool sorted) {
  // The stored records in the line form; the added ones are written from
  // their records as they go out (date keys and numbers texts of digits,
  // blanks, dashes and the bonus mark: nothing a line cannot hold).
  std::string storedText;
  std::vector<size_t> starts;
  starts.reserve(stored.size() + 1);
  for (const Drawing& drawing : stored) {
    starts.push_back(storedText.size());
    if (!AppendDrawingLine(storedText, drawing)) return std::nullopt;
  }
  starts.push_back(storedText.size());
  const size_t lineLength = 6 + imported.recordWidth;  // quotes, comma, CR LF
  std::string text;
  text.reserve(storedText.size() + added.size() * lineLength);
  auto addedLine = [&](size_t index, char* out) {
    const ImportedDrawing drawing = imported.Drawing(added[index]);
    char* at = out;
    *at++ = '"';
    at = std::copy(drawing.dateKey.begin(), drawing.dateKey.end(), at);
    *at++ = '"';
    *at++ = ',';
    *at++ = '"';
    at = std::copy(drawing.numbers.begin(), drawing.numbers.end(), at);
    *at++ = '"';
    return std::string_view(out, static_cast<size_t>(at - out));
  };
  auto storedLine = [&](size_t i) {
    return std::string_view(storedText).substr(starts[i], starts[i + 1] - starts[i] - 2);
  };
  char buffer[64];
  if (!sorted) {
    text = std::move(storedText);
    for (size_t i = 0; i < added.size(); ++i) text.append(addedLine(i, buffer)).append("\r\n");
    return text;
  }
  // Sorted by the lines' bytes as the line sort does, without writing the
  // lines out first: the keys come from each line's first sixteen bytes.
  const uint32_t storedCount = static_cast<uint32_t>(stored.size());
  std::vector<LineSortKey> keys(stored.size() + added.size());
  for (uint32_t i = 0; i < keys.size(); ++i) {
    const std::string_view line =
        i < storedCount ? storedLine(i) : addedLine(i - storedCount, buffer);
    keys[i] = {LineKeyWord(line, 0), LineKeyWord(line, 8), i};
  }
  char left[64], right[64];
  auto line = [&](uint32_t i, char* out) {
    return i < storedCount ? storedLine(i) : addedLine(i - storedCount, out);
  };
  SortLineKeys(keys, [&](uint32_t a, uint32_t b) { return line(a, left).compare(line(b, right)); });
  for (const LineSortKey& key : keys) text.append(line(key.index, buffer)).append("\r\n");
  return text;
}

}  // namespace krv
