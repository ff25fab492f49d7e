#include "client/reporter_location.h"

#include <windows.h>

#include <shlwapi.h>

#include "base/file_path.h"
#include "base/path_service.h"
#include "base/utf_string_conversions.h"

namespace qx {
namespace {

// Never destroyed: a failure may come after the library is detached.
[[clang::no_destroy]] constinit std::wstring g_reporter_folder;

std::wstring ReporterIn(const base::FilePath& folder) {
  return folder.Append(base::FilePath(L"qx_crash_reporter.exe")).value();
}

}  // namespace

void SetExeFolder(const char* folder) {
  if (folder) {
    g_reporter_folder = base::UTF8ToWide(folder);
  }
}

std::wstring GetReporterExePath() {
  base::FilePath folder(g_reporter_folder);
  if (!folder.empty() || !base::PathService::Get(base::DIR_EXE, &folder)) {
    return ReporterIn(folder);
  }
  std::wstring beside = ReporterIn(folder);
  if (PathFileExistsW(beside.c_str())) {
    return beside;
  }
  std::wstring above = ReporterIn(folder.DirName());
  return PathFileExistsW(above.c_str()) ? above : beside;
}

size_t CopyReporterExePath(wchar_t* buffer, size_t capacity) {
  const std::wstring path = GetReporterExePath();
  return buffer && path.size() <= capacity ? path.copy(buffer, path.size()) : 0;
}

}  // namespace qx
