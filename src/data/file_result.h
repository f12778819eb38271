// What a file operation of the data layer reports: success, or the reason it
// failed and the file the reason concerns, in words a screen can show.
#pragma once

#include <string>
#include <system_error>

namespace krv {

// Failures that are not errors of the operating system.
enum class DataError {
  kSymbolicLink = 1,  // a link stands where a data file belongs
  kNotRegularFile,    // a directory, device or pipe stands there
  kUnwritableRecord,  // a text field holds a double quote or a line break
  kUnusableName,      // a database name that cannot form a file name
  kFolderBusy,        // another program holds the folder's lock
};

const std::error_category& DataErrorCategory();
std::error_code make_error_code(DataError error);

struct FileResult {
  std::error_code error;  // empty when the operation did all it was asked
  std::string file;       // the file or folder the failure concerns

  bool ok() const { return !error; }

  // Why it failed, for the screen: the system's reason in lower case ("no
  // space left on device", "read-only file system"), or a sentence naming
  // the file ("PICK3.KRV is a symbolic link").
  std::string Reason() const;
};

// A failure with the errno value of the call that failed (EIO when it is 0).
FileResult SystemFailure(std::string file, int errnoValue);
FileResult DataFailure(std::string file, DataError error);

}  // namespace krv

template <>
struct std::is_error_code_enum<krv::DataError> : std::true_type {};
