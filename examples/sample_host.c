// A sample host: starts the library and the monitor, and then crashes.

#include <windows.h>

#include <stdio.h>

#include "qx_crash_reporter.h"

static const char* GetCrashInfo(void) {
  return "open document: notes.txt";
}

int main(void) {
  setvbuf(stdout, NULL, _IONBF, 0);  // A crash flushes nothing.

  if (!QxCrashReporterInit(/*is_main_process=*/true, GetCommandLineW()) ||
      !QxCrashReporterIsInitialized()) {
    puts("host: crash reporting did not start");
    return 1;
  }
  QxCrashReporterSetGetCrashInfoFunc(EXCEPTION_ACCESS_VIOLATION, GetCrashInfo);
  puts("host: crash reporting is on");

  if (!QxCrashReporterInitLumora()) {
    puts("host: the monitor did not start");
    return 1;
  }

  puts("host: writing through a null pointer");
  int* volatile nowhere = NULL;
  *nowhere = 1;  // NOLINT(clang-analyzer-core.NullDereference)
  return 0;
}
