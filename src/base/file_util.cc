#include "base/file_util.h"

#include <windows.h>

#include <utility>

#include "base/scoped_handle.h"

namespace base {

bool PathExists(const FilePath& path) {
  return GetFileAttributesW(path.value().c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool ReadFileToString(const FilePath& path, std::string* contents) {
  if (path.ReferencesParent()) {
    return false;
  }
  const ScopedHandle file(
      CreateFileW(path.value().c_str(), GENERIC_READ,
                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
  if (!file.is_valid()) {
    return false;
  }

  constexpr DWORD kChunkSize = 16 * 1024;
  std::string bytes;
  DWORD count = 0;
  do {
    const size_t size = bytes.size();
    bytes.resize(size + kChunkSize);
    if (!ReadFile(file.get(), &bytes[size], kChunkSize, &count, nullptr)) {
      return false;
    }
    bytes.resize(size + count);
  } while (count != 0);
  *contents = std::move(bytes);
  return true;
}

}  // namespace base
