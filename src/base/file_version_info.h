#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace base {

// The version resource of a module, which must stay loaded meanwhile.
class FileVersionInfo {
 public:
  // None if there is no version resource, or it has no translation table.
  static std::optional<FileVersionInfo> CreateFileVersionInfoForModule(
      HMODULE module);

  // Empty if the resource lacks the string.
  std::wstring product_name() const { return GetString(L"ProductName"); }
  std::wstring product_version() const { return GetString(L"ProductVersion"); }

 private:
  struct Translation {
    WORD language;
    WORD code_page;
  };

  FileVersionInfo(const void* resource, Translation translation)
      : resource_(resource), translation_(translation) {}

  std::wstring GetString(const wchar_t* name) const;

  const void* resource_;
  Translation translation_;
};

}  // namespace base
