#include "client/test_commands.h"

#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cwchar>

#include "base/process.h"

// In the Universal CRT, but not in MinGW's headers.
extern "C" __declspec(dllimport) void _invalid_parameter_noinfo();

namespace qx {
namespace {

constexpr DWORD kOutOfMemoryCode = 0xE0000008;

void StoreToAddressZero() {
  // Both are volatile, or the optimiser would drop the store or trap instead.
  volatile int32_t* volatile address = nullptr;
  *address = 0;  // NOLINT(clang-analyzer-core.NullDereference)
}

// Not inlined, because clang's __try covers only what happens inside a call.
[[gnu::noinline]] void FreeDamagedBlock() {
  constexpr size_t kBlockSize = 4096;
  constexpr size_t kHeaderSize = 8;
  const HANDLE heap = HeapCreate(0, 0, 0);
  if (!heap || !HeapSetInformation(heap, HeapEnableTerminationOnCorruption,
                                   nullptr, 0)) {
    base::ImmediateCrash();
  }
  auto* block = static_cast<char*>(HeapAlloc(heap, 0, kBlockSize));
  if (!block) {
    base::ImmediateCrash();
  }
  std::memset(block - kHeaderSize, 0xCC, kHeaderSize);
  HeapFree(heap, 0, block);
  HeapDestroy(heap);
}

[[noreturn]] void TriggerHeapCorruption() {
  // Vectored handlers come before this guard, so it is reached only without
  // one.
  __try {
    FreeDamagedBlock();
  } __except (EXCEPTION_EXECUTE_HANDLER) {
    base::ImmediateCrash();
  }
  std::abort();  // The heap did not notice.
}

void RaiseOutOfMemory() {
  const ULONG_PTR argument = 0;
  RaiseException(kOutOfMemoryCode, EXCEPTION_NONCONTINUABLE, 1, &argument);
}

}  // namespace

void RunCrashTestStub(const wchar_t* text) {
  if (!text) {
    return;
  }
  if (std::wcsstr(text, L"invokecrash")) {
    StoreToAddressZero();
  }
  if (std::wcsstr(text, L"invokevehcrash")) {
    TriggerHeapCorruption();
  }
  if (std::wcsstr(text, L"invokecrtcrash")) {
    _invalid_parameter_noinfo();
  }
  if (std::wcsstr(text, L"invokeoom")) {
    RaiseOutOfMemory();
  }
}

}  // namespace qx
