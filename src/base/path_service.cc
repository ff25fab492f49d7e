#include "base/path_service.h"

#include <windows.h>

#include <shlobj.h>

#include <string>
#include <utility>

// The buffers are on the heap because a failing thread comes through here.

namespace base {
namespace {

FilePath GetExecutable() {
  for (DWORD capacity = MAX_PATH;; capacity *= 2) {
    std::wstring buffer(capacity, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), capacity);
    if (length < capacity) {
      return FilePath({buffer.data(), length});
    }
  }
}

FilePath GetRoamingAppData() {
  std::wstring buffer(MAX_PATH, L'\0');
  const HRESULT result = SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr,
                                          SHGFP_TYPE_CURRENT, buffer.data());
  return SUCCEEDED(result) ? FilePath(buffer) : FilePath();
}

}  // namespace

bool PathService::Get(PathKey key, FilePath* path) {
  FilePath found =
      key == DIR_ROAMING_APP_DATA ? GetRoamingAppData() : GetExecutable();
  if (found.empty()) {
    return false;
  }
  *path = key == DIR_EXE ? found.DirName() : std::move(found);
  return true;
}

}  // namespace base
