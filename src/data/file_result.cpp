/*
 * Gives the data layer's own failures a category in std::error_code and puts any failure into
 * words. DataFailure uses that category and SystemFailure the generic one, and Reason goes by the
 * category to decide whether the file is named in the text.
 */
#include "data/file_result.h"

#include <cctype>
#include <cerrno>

namespace krv {
namespace {

class DataErrorCategoryImpl : public std::error_category {
 public:
  const char* name() const noexcept override { return "krv-data"; }
  std::string message(int value) const override {
    switch (static_cast<DataError>(value)) {
      case DataError::kSymbolicLink:
        return "is a symbolic link";
      case DataError::kNotRegularFile:
        return "is not a regular file";
      case DataError::kUnwritableRecord:
        return "holds a text with a double quote or a line break";
      case DataError::kUnusableName:
        return "is not a usable file name";
      case DataError::kFolderBusy:
        return "the data folder is busy: another program is writing it";
    }
    return "unknown problem";
  }
};

}  // namespace

const std::error_category& DataErrorCategory() {
  // Error categories are compared by address, so every code must refer to this one object.
  static const DataErrorCategoryImpl category;
  return category;
}

std::error_code make_error_code(DataError error) {
  return {static_cast<int>(error), DataErrorCategory()};
}

std::string FileResult::Reason() const {
  if (ok()) return "";
  // Tested before the category, because this message is already a full sentence and needs no file
  // in front.
  if (error == DataError::kFolderBusy) return error.message();
  if (error.category() == DataErrorCategory()) return file + " " + error.message();
  std::string reason = error.message();
  // "Read-only file system" reads "read-only file system" after a colon;
  // an abbreviation in capitals ("I/O error") stays as it is.
  if (reason.size() > 1 && std::isupper(static_cast<unsigned char>(reason[0])) &&
      !std::isupper(static_cast<unsigned char>(reason[1])) && reason[1] != '/') {
    reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
  }
  return reason;
}

FileResult SystemFailure(std::string file, int errnoValue) {
  // A code of value 0 means success, so an errno of 0 would make ok() true for a failed call; EIO
  // stands in for it.
  return {std::error_code(errnoValue != 0 ? errnoValue : EIO, std::generic_category()),
          std::move(file)};
}

FileResult DataFailure(std::string file, DataError error) { return {error, std::move(file)}; }

}  // namespace krv
