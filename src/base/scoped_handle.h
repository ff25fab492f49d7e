#pragma once

#include <windows.h>

namespace base {

// Owns what CreateFile returned, which may be INVALID_HANDLE_VALUE.
class ScopedHandle {
 public:
  explicit ScopedHandle(HANDLE handle) : handle_(handle) {}
  ScopedHandle(const ScopedHandle&) = delete;
  ScopedHandle& operator=(const ScopedHandle&) = delete;
  ~ScopedHandle() {
    if (is_valid()) {
      CloseHandle(handle_);
    }
  }

  bool is_valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_;
};

}  // namespace base
