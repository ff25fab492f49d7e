// A sample reporter: reads the failure out of the dying process and prints it.
// A real one would write a dump and upload it.

#include <windows.h>

#include <stdio.h>

static void PrintVariable(const char* label, const wchar_t* name) {
  static wchar_t value[32768];
  static char utf8[3 * ARRAYSIZE(value)];
  const DWORD length = GetEnvironmentVariableW(name, value, ARRAYSIZE(value));
  const int size = length < ARRAYSIZE(value)
                       ? WideCharToMultiByte(CP_UTF8, 0, value, (int)length,
                                             utf8, sizeof(utf8), NULL, NULL)
                       : 0;
  printf("  %-12s %.*s\n", label, size, utf8);
}

int main(void) {
  // There is no program name in front, so argv is of no use.
  unsigned process_id, thread_id;
  HANDLE process, done;
  void* failure;
  if (swscanf(GetCommandLineW(), L"/crash:%u:%u:%p:%p:%p", &process_id,
              &thread_id, &process, &done, &failure) != 5) {
    puts("reporter: this program is for the crash-reporting library to start");
    return 2;
  }

  // Every address is one in the failing process.
  EXCEPTION_POINTERS pointers;
  EXCEPTION_RECORD record;
  if (!ReadProcessMemory(process, failure, &pointers, sizeof(pointers), NULL) ||
      !ReadProcessMemory(process, pointers.ExceptionRecord, &record,
                         sizeof(record), NULL)) {
    puts("reporter: the failure cannot be read");
    SetEvent(done);
    return 1;
  }

  printf("reporter: process %u has failed\n", process_id);
  printf("  exception    0x%08lX\n", record.ExceptionCode);
  printf("  address      0x%p\n", record.ExceptionAddress);
  printf("  thread       %u\n", thread_id);
  PrintVariable("app id", L"crash_report_app_id");
  PrintVariable("app name", L"crash_report_app_name");
  PrintVariable("app version", L"crash_report_app_version");
  PrintVariable("device id", L"crash_report_device_id");
  PrintVariable("user id", L"crash_report_user_id");
  PrintVariable("crash info", L"crash_report_crash_info");
  fflush(stdout);

  SetEvent(done);  // The failing process ends now.
  return 0;
}
