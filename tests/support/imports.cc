#include "support/imports.h"

#include <cstdio>
#include <cstdlib>
#include <span>
#include <utility>

namespace qx::test {
namespace {

template <typename T>
T* At(HMODULE module, ULONGLONG offset) {
  return reinterpret_cast<T*>(reinterpret_cast<char*>(module) + offset);
}

template <typename T>
T* Directory(HMODULE module, int index) {
  return At<T>(
      module,
      GetHeaders(module).OptionalHeader.DataDirectory[index].VirtualAddress);
}

}  // namespace

const IMAGE_NT_HEADERS& GetHeaders(HMODULE module) {
  return *At<IMAGE_NT_HEADERS>(module,
                               At<IMAGE_DOS_HEADER>(module, 0)->e_lfanew);
}

std::vector<Import> GetImports(HMODULE module) {
  std::vector<Import> imports;
  for (auto* library = Directory<IMAGE_IMPORT_DESCRIPTOR>(
           module, IMAGE_DIRECTORY_ENTRY_IMPORT);
       library->Name != 0; ++library) {
    void** slot = At<void*>(module, library->FirstThunk);
    for (auto* entry = At<ULONGLONG>(module, library->OriginalFirstThunk);
         *entry != 0; ++entry, ++slot) {
      imports.push_back({At<char>(module, library->Name),
                         At<IMAGE_IMPORT_BY_NAME>(module, *entry)->Name, slot});
    }
  }
  return imports;
}

std::vector<std::string> GetExports(HMODULE module) {
  const auto* table =
      Directory<IMAGE_EXPORT_DIRECTORY>(module, IMAGE_DIRECTORY_ENTRY_EXPORT);
  std::vector<std::string> names;
  for (const DWORD name : std::span(At<DWORD>(module, table->AddressOfNames),
                                    table->NumberOfNames)) {
    names.emplace_back(At<char>(module, name));
  }
  return names;
}

void** ScopedImport::FindSlot(HMODULE module, std::string_view name) {
  for (const Import& entry : GetImports(module)) {
    if (entry.name == name) {
      return entry.slot;
    }
  }
  std::fprintf(stderr, "%s is not imported\n", std::string(name).c_str());
  std::_Exit(1);
}

void* ScopedImport::Exchange(void* function) {
  DWORD protection = 0;
  VirtualProtect(static_cast<void*>(slot_), sizeof(*slot_), PAGE_READWRITE,
                 &protection);
  return std::exchange(*slot_, function);
}

}  // namespace qx::test
