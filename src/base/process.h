#pragma once

#include <windows.h>

namespace base {

inline DWORD GetCurrentProcId() {
  return GetCurrentProcessId();
}

// Fails with a breakpoint, and with an invalid instruction if that is resumed.
[[noreturn]] inline void ImmediateCrash() {
  __builtin_debugtrap();
  __builtin_trap();
}

}  // namespace base
