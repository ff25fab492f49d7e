#pragma once

#include <windows.h>

#include <algorithm>
#include <cwchar>

#include "support/files.h"
#include "support/imports.h"

namespace qx::test {

// For a scope, Windows gives these as the executable's path and the roaming
// folder, and fails if they are empty. They start in a new temporary folder.
class FakeFolders {
 public:
  FakeFolders() {
    executable = root() / "App" / "app-1.0" / "host.exe";
    roaming = root() / "Roaming";
  }

  const Path& root() const { return root_.path(); }

  static inline Path executable;
  static inline Path roaming;

 private:
  static DWORD GetExecutable(HMODULE, wchar_t* buffer, DWORD capacity) {
    const size_t length = executable.native().copy(buffer, capacity);
    buffer[std::min<size_t>(length, capacity - 1)] = L'\0';
    return length;
  }

  static HRESULT GetRoaming(HWND, int, HANDLE, DWORD, wchar_t* buffer) {
    wcscpy_s(buffer, MAX_PATH, roaming.c_str());
    return roaming.empty() ? E_FAIL : S_OK;
  }

  TempDir root_;
  ScopedImport executable_import_{"GetModuleFileNameW", GetExecutable};
  ScopedImport roaming_import_{"SHGetFolderPathW", GetRoaming};
};

}  // namespace qx::test
