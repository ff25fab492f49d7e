#pragma once

#include <windows.h>

// Two readings of the performance counter, shared by the benchmark's processes.
struct Stopwatch {
  LARGE_INTEGER start;
  LARGE_INTEGER stop;
};

static inline struct Stopwatch* MapStopwatch(void) {
  const HANDLE mapping =
      CreateFileMappingW(INVALID_HANDLE_VALUE, 0, PAGE_READWRITE, 0,
                         sizeof(struct Stopwatch), L"qx-benchmark-stopwatch");
  return (struct Stopwatch*)MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, 0);
}
