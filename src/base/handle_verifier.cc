#include "base/handle_verifier.h"

#include <windows.h>

#include <bit>

namespace {

struct HandleVerifier {};

void* FindOrCreateVerifier() {
  const auto host_function = std::bit_cast<decltype(&GetHandleVerifier)>(
      GetProcAddress(GetModuleHandleW(nullptr), "GetHandleVerifier"));
  // The host's export may be a forwarder to ours.
  if (host_function && host_function != &GetHandleVerifier) {
    return host_function();
  }
  return new HandleVerifier;  // Lives as long as the process.
}

}  // namespace

void* GetHandleVerifier() {
  static void* const verifier = FindOrCreateVerifier();
  return verifier;
}
