// A reporter that notes when it began, and lets the failing process go.

#include <stdio.h>

#include "stopwatch.h"

void Start(void) {
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  MapStopwatch()->stop = now;

  HANDLE done;
  if (swscanf(GetCommandLineW(), L"/crash:%*u:%*u:%*p:%p", &done) == 1) {
    SetEvent(done);
  }
  ExitProcess(0);
}
