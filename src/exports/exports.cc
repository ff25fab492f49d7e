#include "qx_crash_reporter.h"

#include "base/command_line.h"
#include "client/crash_handoff.h"
#include "client/crash_info.h"
#include "client/qx_crash_reporter_client.h"
#include "client/reporter_location.h"
#include "client/test_commands.h"
#include "lumora_wrapper/lumora_wrapper.h"

bool QxCrashReporterInit(bool is_main_process, const wchar_t* command_line) {
  return qx::InitializeReporter(is_main_process,
                                base::CommandLine::FromString(command_line));
}

int InitCrashReporter(bool is_main_process, const wchar_t* command_line) {
  qx::InitializeAndRunTestCommands(is_main_process, command_line);
  return 0;
}

bool QxCrashReporterIsInitialized() {
  return qx::IsReporterInitialized();
}

void QxCrashReporterSetExeFolder(const char* folder) {
  qx::SetExeFolder(folder);
}

size_t QxCrashReporterGetExePath(wchar_t* buffer, size_t capacity) {
  return qx::CopyReporterExePath(buffer, capacity);
}

void QxCrashReporterSetGetCrashInfoFunc(uint32_t exception_code,
                                        get_crash_info_func callback) {
  qx::SetGetCrashInfoFunc(exception_code, callback);
}

void QxCrashReporterCaptureException(EXCEPTION_POINTERS* failure) {
  [[clang::musttail]] return qx::HandleCrash(failure);
}

void QxCrashReporterTestStub(const wchar_t* text) {
  qx::RunCrashTestStub(text);
}

bool QxCrashReporterInitLumora() {
  return qx::InitLumora();
}
