#pragma once

#include <string>

#include "base/file_path.h"

namespace base {

// True for a folder too.
bool PathExists(const FilePath& path);

// Reads the whole file. Refuses a path that references a parent folder, and
// leaves `contents` untouched on failure.
bool ReadFileToString(const FilePath& path, std::string* contents);

}  // namespace base
