#include "client/crash_hooks.h"

#define WIN32_NO_STATUS
#include <windows.h>
#undef WIN32_NO_STATUS

#include <ntstatus.h>
#include <winternl.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include "base/utf_string_conversions.h"
#include "client/crash_handoff.h"

namespace qx {
namespace {

// A failure that the C runtime reports without an exception. It lives in the
// hook's frame, and the hook captures the context so that it describes that.
struct SynthesizedFailure {
  explicit SynthesizedFailure(NTSTATUS code) { record.ExceptionCode = code; }
  SynthesizedFailure(const SynthesizedFailure&) = delete;
  SynthesizedFailure& operator=(const SynthesizedFailure&) = delete;

  EXCEPTION_RECORD record = {};
  CONTEXT context = {};
  EXCEPTION_POINTERS pointers = {&record, &context};
};

LONG WINAPI OnUnhandledException(EXCEPTION_POINTERS* failure) {
  HandleCrash(failure);
  return EXCEPTION_EXECUTE_HANDLER;
}

// Windows ends the process on heap corruption without asking the filter.
LONG WINAPI HeapCorruptionHandler(EXCEPTION_POINTERS* failure) {
  if (failure->ExceptionRecord->ExceptionCode !=
      static_cast<DWORD>(STATUS_HEAP_CORRUPTION)) {
    return EXCEPTION_CONTINUE_SEARCH;
  }
  HandleCrash(failure);
  return EXCEPTION_CONTINUE_EXECUTION;
}

void OnInvalidParameter(const wchar_t* expression, const wchar_t* function,
                        const wchar_t* file, unsigned line,
                        uintptr_t /*reserved*/) {
  SynthesizedFailure failure(STATUS_INVALID_PARAMETER);
  RtlCaptureContext(&failure.context);
  // Reporters expect the addresses of the three pointers, not the pointers.
  failure.record.NumberParameters = 4;
  ULONG_PTR* parameters = failure.record.ExceptionInformation;
  parameters[0] = reinterpret_cast<ULONG_PTR>(&expression);
  parameters[1] = reinterpret_cast<ULONG_PTR>(&function);
  parameters[2] = reinterpret_cast<ULONG_PTR>(&file);
  parameters[3] = line;
  HandleCrash(&failure.pointers);
}

void OnPureCall() {
  SynthesizedFailure failure(STATUS_NONCONTINUABLE_EXCEPTION);
  RtlCaptureContext(&failure.context);
  HandleCrash(&failure.pointers);
}

void OnAbortSignal(int /*signal*/) {
  // The C runtime has just restored the default, under which a second abort
  // would end the process before this one is reported.
  std::signal(SIGABRT, OnAbortSignal);

  SynthesizedFailure failure(STATUS_FATAL_APP_EXIT);
  RtlCaptureContext(&failure.context);
  failure.record.ExceptionFlags = EXCEPTION_NONCONTINUABLE;
  failure.record.ExceptionAddress =
      reinterpret_cast<void*>(failure.context.Rip);
  HandleCrash(&failure.pointers);
}

// Makes kernel32's SetUnhandledExceptionFilter return null at once.
void LockUnhandledExceptionFilter() {
  static constexpr BYTE kReturnZero[] = {0x33, 0xC0, 0xC3};  // xor eax,eax; ret
  SIZE_T written = 0;
  WriteProcessMemory(GetCurrentProcess(),
                     reinterpret_cast<void*>(&SetUnhandledExceptionFilter),
                     kReturnZero, sizeof(kReturnZero), &written);
}

void AssignUnlessNull(std::wstring& value, const char* utf8) {
  if (utf8) {
    value = base::UTF8ToWide(utf8);
  }
}

}  // namespace

void InstallCrashHandlers(int32_t app_id, const char* app_name) {
  g_reporter_identity.app_id = app_id;
  AssignUnlessNull(g_reporter_identity.app_name, app_name);

  SetUnhandledExceptionFilter(OnUnhandledException);
  LockUnhandledExceptionFilter();
  AddVectoredExceptionHandler(/*First=*/0, HeapCorruptionHandler);
  _set_invalid_parameter_handler(OnInvalidParameter);
  _set_purecall_handler(OnPureCall);
  std::signal(SIGABRT, OnAbortSignal);
}

void SetReporterIdentity(const char* app_version, const char* device_id,
                         const char* user_id) {
  AssignUnlessNull(g_reporter_identity.app_version, app_version);
  AssignUnlessNull(g_reporter_identity.device_id, device_id);
  AssignUnlessNull(g_reporter_identity.user_id, user_id);
}

}  // namespace qx
