#include "client/crash_handoff.h"

#include <cwchar>
#include <mutex>

#include "client/crash_info.h"
#include "client/debug_log.h"
#include "client/reporter_location.h"
#include "client/shared_crash_block.h"

namespace qx {

// Never destroyed: a failure may come after the library is detached.
[[clang::no_destroy]] constinit ReporterIdentity g_reporter_identity;

namespace {

constexpr DWORD kReportTimeoutMs = 60'000;
constexpr DWORD kParkedThreadSleepMs = 1'000'000;

constinit std::mutex g_crash_mutex;
DWORD g_first_thread_id = 0;
bool g_in_progress = false;

// Parks every thread but the first one to fail. Returns whether another
// hand-off was under way already.
bool PassCrashGuard() {
  std::unique_lock lock(g_crash_mutex);
  if (!g_in_progress) {
    g_first_thread_id = GetCurrentThreadId();
    g_in_progress = true;
    return false;
  }
  if (g_first_thread_id != GetCurrentThreadId()) {
    lock.unlock();  // The first thread may fail again, and must get through.
    Sleep(kParkedThreadSleepMs);
  }
  return true;
}

HANDLE CreateInheritableEvent() {
  SECURITY_ATTRIBUTES inheritable = {sizeof(inheritable), nullptr, TRUE};
  return CreateEventW(&inheritable, /*bManualReset=*/TRUE,
                      /*bInitialState=*/FALSE, nullptr);
}

std::wstring FormatCommandLine(HANDLE process, HANDLE done_event,
                               EXCEPTION_POINTERS* failure) {
  constexpr size_t kCapacity = 80;  // The longest has 79 characters.
  std::wstring text(kCapacity, L'\0');
  std::swprintf(text.data(), text.size(), L"/crash:%u:%u:%p:%p:%p",
                GetCurrentProcessId(), GetCurrentThreadId(), process,
                done_event, failure);
  text.resize(std::wcslen(text.c_str()));
  return text;
}

void PublishIdentity() {
  const ReporterIdentity& identity = g_reporter_identity;
  const auto set = [](const wchar_t* name, const std::wstring& value) {
    SetEnvironmentVariableW(name, value.c_str());
  };
  set(L"crash_report_app_id", std::to_wstring(identity.app_id));
  set(L"crash_report_app_name", identity.app_name);
  set(L"crash_report_app_version", identity.app_version);
  set(L"crash_report_device_id", identity.device_id);
  set(L"crash_report_user_id", identity.user_id);
}

// False if the reporter could not be started.
bool HandToReporter(std::wstring& command_line, HANDLE done_event) {
  const std::wstring path = GetReporterExePath();
  STARTUPINFOW startup = {};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION reporter = {};
  if (!CreateProcessW(path.c_str(), command_line.data(), nullptr, nullptr,
                      /*bInheritHandles=*/TRUE, 0, nullptr, nullptr, &startup,
                      &reporter)) {
    return false;
  }
  WaitForSingleObject(done_event, kReportTimeoutMs);
  CloseHandle(reporter.hProcess);
  CloseHandle(reporter.hThread);
  return true;
}

void HandToBlockCreator(EXCEPTION_POINTERS* failure, const char* crash_info) {
  if (SharedCrashBlock* block = GetSharedCrashBlock()) {
    FillSharedCrashBlock(block, failure, crash_info);
    SetEvent(block->filled_event);
    WaitForSingleObject(block->release_event, kReportTimeoutMs);
  }
}

}  // namespace

void HandleCrash(EXCEPTION_POINTERS* failure) {
  DebugLog("[qx_crash] crash captured");
  const bool nested = PassCrashGuard();

  // Both are left for the end of the process to close.
  const HANDLE done_event = CreateInheritableEvent();
  const HANDLE process = OpenProcess(
      PROCESS_ALL_ACCESS, /*bInheritHandle=*/TRUE, GetCurrentProcessId());

  std::wstring command_line = FormatCommandLine(process, done_event, failure);
  PublishIdentity();
  const char* crash_info =
      PublishCrashInfo(failure->ExceptionRecord->ExceptionCode, nested);
  if (!HandToReporter(command_line, done_event)) {
    HandToBlockCreator(failure, crash_info);
  }
  TerminateProcess(GetCurrentProcess(),
                   failure->ExceptionRecord->ExceptionCode);
}

}  // namespace qx
