// A reporter that appends what it was handed, as lines of name=value, to
// reports.txt in the current folder. With SILENT_REPORTER set it never signals.

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "support/files.h"
#include "support/read_failure.h"

int main() {
  unsigned process_id = 0;
  unsigned thread_id = 0;
  HANDLE process = nullptr;
  HANDLE done = nullptr;
  EXCEPTION_POINTERS* failure = nullptr;
  swscanf_s(GetCommandLineW(), L"/crash:%u:%u:%p:%p:%p", &process_id,
            &thread_id, &process, &done, &failure);
  Sleep(100);  // A process that did not wait for us would be gone by now.

  std::ofstream report("reports.txt", std::ios::binary | std::ios::app);
  report << "command_line=" << GetCommandLineA() << "\n"
         << "failure=" << qx::test::ReadFailure(process, failure) << "\n";
  wchar_t* environment = GetEnvironmentStringsW();
  for (const wchar_t* entry = environment; *entry; entry += wcslen(entry) + 1) {
    if (std::wstring_view(entry).starts_with(L"crash_report_")) {
      report << qx::test::ToUTF8(entry) << "\n";
    }
  }
  FreeEnvironmentStringsW(environment);
  report.close();

  if (!std::getenv("SILENT_REPORTER")) {
    SetEvent(done);
  }
}
