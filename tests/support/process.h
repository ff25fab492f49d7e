#pragma once

#include <windows.h>

#include <string>

#include "support/files.h"

namespace qx::test {

// A child process that runs in its executable's folder, inherits every
// inheritable handle, and is killed if it outlives this object.
class Process {
 public:
  // Its output, both streams, goes to `output` if that is given.
  Process(const Path& program, const std::wstring& arguments,
          const Path& output = {});
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  HANDLE handle() const { return info_.hProcess; }
  DWORD id() const { return info_.dwProcessId; }
  DWORD thread_id() const { return info_.dwThreadId; }

  // The exit code, or STILL_ACTIVE after a time well below the library's waits.
  DWORD Wait() const;

 private:
  PROCESS_INFORMATION info_ = {};
};

}  // namespace qx::test
