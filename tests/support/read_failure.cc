#include "support/read_failure.h"

#include <psapi.h>

#include <format>

namespace qx::test {
namespace {

std::string ReadCell(HANDLE process, ULONG_PTR cell) {
  const wchar_t* text = nullptr;
  if (!ReadProcessMemory(process, reinterpret_cast<void*>(cell),
                         static_cast<void*>(&text), sizeof(text), nullptr)) {
    return "unreadable";
  }
  std::string result = text ? "*" : "*null";
  while (const wchar_t letter = ReadRemote(process, text++)) {
    result += static_cast<char>(letter);
  }
  return result;
}

std::string ModuleAt(HANDLE process, DWORD64 address) {
  MEMORY_BASIC_INFORMATION region = {};
  VirtualQueryEx(process, reinterpret_cast<void*>(address), &region,
                 sizeof(region));
  char name[MAX_PATH] = "nowhere";
  if (region.AllocationBase) {
    GetModuleBaseNameA(process, static_cast<HMODULE>(region.AllocationBase),
                       name, MAX_PATH);
  }
  return name;
}

}  // namespace

std::string ReadFailure(HANDLE process, const EXCEPTION_POINTERS* address) {
  const EXCEPTION_POINTERS pointers = ReadRemote(process, address);
  const EXCEPTION_RECORD record = ReadRemote(process, pointers.ExceptionRecord);
  const DWORD64 rip = ReadRemote(process, pointers.ContextRecord).Rip;

  std::string parameters;
  for (DWORD i = 0; i < record.NumberParameters; ++i) {
    const ULONG_PTR value = record.ExceptionInformation[i];
    parameters += i == 0 ? "" : ",";
    parameters += record.ExceptionCode == STATUS_INVALID_PARAMETER && i < 3
                      ? ReadCell(process, value)
                      : std::format("{:X}", value);
  }
  const char* place = record.ExceptionAddress ? "other" : "null";
  if (reinterpret_cast<DWORD64>(record.ExceptionAddress) == rip) {
    place = "rip";
  }
  return std::format("{:08X} flags={:X} address={} parameters={} in {}",
                     record.ExceptionCode, record.ExceptionFlags, place,
                     parameters, ModuleAt(process, rip));
}

}  // namespace qx::test
