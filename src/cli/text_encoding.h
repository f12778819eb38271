// The encoding of a file to import: spreadsheets save CSV files as UTF-8
// with a byte-order mark, or as UTF-16.
#pragma once

#include <string>
#include <string_view>

namespace krv {

// Turns text into UTF-8 in place: a UTF-8 byte-order mark is dropped, and
// UTF-16 with its mark (either byte order) is converted. False, with the
// reason naming the encoding, for text that cannot be read so (UTF-32, or
// NUL bytes without a mark).
bool DecodeImportText(std::string& text, std::string& error);

// Whether DecodeImportText has anything to do for text (a byte-order mark,
// or a NUL byte near the start): most files are read as they are.
bool NeedsDecoding(std::string_view text);

}  // namespace krv
