#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace qx::test {

struct Import {
  std::string library;
  std::string name;
  void** slot;
};

// Read from the tables of a loaded module.
const IMAGE_NT_HEADERS& GetHeaders(HMODULE module);
std::vector<Import> GetImports(HMODULE module);
std::vector<std::string> GetExports(HMODULE module);

// Makes a module's calls of an imported function go to `replacement`, for a
// scope. This is how tests get Windows to answer differently.
class ScopedImport {
 public:
  template <typename Function>
  ScopedImport(std::string_view name, Function* replacement,
               HMODULE module = GetModuleHandleW(nullptr))
      : slot_(FindSlot(module, name)),
        original_(Exchange(reinterpret_cast<void*>(replacement))) {}
  ScopedImport(const ScopedImport&) = delete;
  ScopedImport& operator=(const ScopedImport&) = delete;
  ~ScopedImport() { Exchange(original_); }

 private:
  static void** FindSlot(HMODULE module, std::string_view name);
  void* Exchange(void* function);

  void** slot_;
  void* original_;
};

}  // namespace qx::test
