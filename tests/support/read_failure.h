#pragma once

#include <windows.h>

#include <string>

namespace qx::test {

// Zero if it cannot be read.
template <typename T>
T ReadRemote(HANDLE process, const T* address) {
  T value = {};
  ReadProcessMemory(process, address, &value, sizeof(value), nullptr);
  return value;
}

// Describes the failure at `address` in another process, as
//   "C0000005 flags=0 address=rip parameters=1,0 in host.exe"
// with the module that the context's Rip lies in. An invalid parameter's three
// cells are followed: "*text", or "*null".
std::string ReadFailure(HANDLE process, const EXCEPTION_POINTERS* address);

}  // namespace qx::test
