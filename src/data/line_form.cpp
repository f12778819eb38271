#include "data/line_form.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "data/typed_number.h"

namespace krv {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

size_t SkipBlanks(std::string_view line, size_t pos) {
  while (pos < line.size() && IsBlank(line[pos])) ++pos;
  return pos;
}

// Splits one line into fields by the rules of LineReader.
void SplitFields(std::string_view line, std::span<std::string_view> fields) {
  for (std::string_view& field : fields) field = {};
  size_t pos = 0;
  for (size_t k = 0; k < fields.size(); ++k) {
    pos = SkipBlanks(line, pos);
    size_t comma;
    if (pos < line.size() && line[pos] == '"') {
      const size_t close = line.find('"', pos + 1);
      if (close == std::string_view::npos) {
        fields[k] = line.substr(pos + 1);
        return;
      }
      fields[k] = line.substr(pos + 1, close - pos - 1);
      comma = line.find(',', close + 1);
    } else {
      comma = line.find(',', pos);
      fields[k] = line.substr(pos, comma == std::string_view::npos ? comma : comma - pos);
    }
    if (comma == std::string_view::npos) return;
    pos = comma + 1;
  }
}

}  // namespace

bool IsWritableText(std::string_view text) {
  // A plain loop: find_first_of looks each byte up in the set by a call.
  for (char c : text) {
    if (c == '"' || c == '\r' || c == '\n') return false;
  }
  return true;
}

bool AppendLine(std::string& out, std::initializer_list<LineField> fields) {
  for (const LineField& field : fields) {
    if (field.isText() && !IsWritableText(field.text())) return false;
  }
  bool first = true;
  for (const LineField& field : fields) {
    if (!first) out += ',';
    first = false;
    if (field.isText()) {
      out += '"';
      out += field.text();
      out += '"';
    } else {
      char digits[16];
      const auto result = std::to_chars(digits, digits + sizeof digits, field.value());
      out.append(digits, result.ptr);
    }
  }
  out += "\r\n";
  return true;
}

LineReader::LineReader(std::string_view text)
    : text_(text), nextCr_(Find('\r')), nextLf_(Find('\n')) {}

size_t LineReader::Find(char c) const {
  const void* found = std::memchr(text_.data() + pos_, c, text_.size() - pos_);
  return found == nullptr ? std::string_view::npos
                          : static_cast<size_t>(static_cast<const char*>(found) - text_.data());
}

size_t LineReader::LineEnd() {
  // The next CR and the next LF are each looked for again only once they
  // have been passed, so text with one kind of line end is scanned once.
  if (nextCr_ < pos_) nextCr_ = Find('\r');
  if (nextLf_ < pos_) nextLf_ = Find('\n');
  return std::min({nextCr_, nextLf_, text_.size()});
}

bool LineReader::Next(std::span<std::string_view> fields) {
  while (pos_ < text_.size()) {
    const size_t end = LineEnd();
    const std::string_view line = text_.substr(pos_, end - pos_);
    pos_ = end;
    if (pos_ < text_.size()) {
      const bool crlf = text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n';
      pos_ += crlf ? 2 : 1;
    }
    if (SkipBlanks(line, 0) == line.size()) continue;
    SplitFields(line, fields);
    return true;
  }
  return false;
}

int FieldInteger(std::string_view field) { return LeadingInteger(field, false); }

}  // namespace krv
