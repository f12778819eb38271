// The drawings of a database read one by one from its file, for commands
// whose memory must not grow with the file (krv export).
#pragma once

#include <cstddef>
#include <functional>

#include "cli/data_access.h"

namespace krv {

// Calls visit with each drawing of database's file in file order, with its
// 0-based index, reading the file a piece at a time: only the lines of one
// piece are held. A missing file holds no drawings; a file that cannot be
// read fails with exit status 2, like LoadDatabase.
void ForEachDrawing(const DataFolder& folder, const Database& database,
                    const std::function<void(size_t, const Drawing&)>& visit);

}  // namespace krv
