#pragma once

#include "base/file_path.h"

namespace base {

enum PathKey {
  FILE_EXE,              // The process's executable, not this library.
  DIR_EXE,               // Its folder.
  DIR_ROAMING_APP_DATA,  // The user's roaming application data.
};

class PathService {
 public:
  // Asks Windows afresh each time. Leaves `path` untouched on failure.
  static bool Get(PathKey key, FilePath* path);
};

}  // namespace base
