#pragma once

#include <cstddef>
#include <string>

namespace qx {

// Names the reporter's folder, in UTF-8. Empty unsets it; null changes nothing.
// Takes no lock, so it must not overlap a failure.
void SetExeFolder(const char* folder);

// In the folder that was set; else beside the host executable, unless the file
// exists only one folder higher. Resolved afresh each time, and never empty.
std::wstring GetReporterExePath();

// Copies that path without a NUL and returns its length. Returns 0 and copies
// nothing if it does not fit or there is no buffer.
size_t CopyReporterExePath(wchar_t* buffer, size_t capacity);

}  // namespace qx
