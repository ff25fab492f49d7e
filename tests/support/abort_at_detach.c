// Makes a DLL one that fails while the process is exiting.

#include <windows.h>

#include <stdlib.h>

BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, void* reserved) {
  (void)module;
  (void)reserved;
  if (reason == DLL_PROCESS_DETACH) {
    abort();
  }
  return TRUE;
}
