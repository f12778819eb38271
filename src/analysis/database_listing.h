// The printed list of every drawing of a database, numbered, with its date
// as MM/DD/YY and its numbers text.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "data/records.h"

namespace krv {

// "MM/DD/YY" of a date key YYYYMMDD (missing characters are left out).
std::string ListingDate(std::string_view dateKey);

// The column at which line number i is printed as a number (a blank, the
// digits, a blank) so that its last digit stands in column 14.
int ListingNumberColumn(int lineNumber);

// The whole listing: header, title and dashes, one line per drawing, the
// closing lines and the form feed. A record with an empty date ends the
// listing at once, without closing lines or form feed.
std::string DatabaseListingReport(std::string_view databaseName, std::span<const Drawing> drawings);

}  // namespace krv
