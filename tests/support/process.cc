#include "support/process.h"

#include "base/scoped_handle.h"

namespace qx::test {

Process::Process(const Path& program, const std::wstring& arguments,
                 const Path& output) {
  SECURITY_ATTRIBUTES inheritable = {sizeof(inheritable), nullptr, TRUE};
  const base::ScopedHandle file(CreateFileW(
      output.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
      &inheritable, CREATE_ALWAYS, 0, nullptr));
  STARTUPINFOW startup = {};
  startup.cb = sizeof(startup);
  if (file.is_valid()) {
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = startup.hStdError = file.get();
  }
  std::wstring command_line = L"\"" + program.native() + L"\" " + arguments;
  CreateProcessW(program.c_str(), command_line.data(), nullptr, nullptr, TRUE,
                 0, nullptr, program.parent_path().c_str(), &startup, &info_);
}

Process::~Process() {
  TerminateProcess(handle(), 1);
  CloseHandle(info_.hThread);
  CloseHandle(handle());
}

DWORD Process::Wait() const {
  WaitForSingleObject(handle(), 30'000);
  DWORD exit_code = STILL_ACTIVE;
  GetExitCodeProcess(handle(), &exit_code);
  return exit_code;
}

}  // namespace qx::test
