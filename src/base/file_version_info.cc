#include "base/file_version_info.h"

#include <cwchar>
#include <iterator>

namespace base {

std::optional<FileVersionInfo> FileVersionInfo::CreateFileVersionInfoForModule(
    HMODULE module) {
  const HRSRC found =
      FindResourceW(module, MAKEINTRESOURCEW(VS_VERSION_INFO), RT_VERSION);
  const void* resource =
      found ? LockResource(LoadResource(module, found)) : nullptr;
  void* table = nullptr;
  UINT size = 0;
  if (!resource ||
      !VerQueryValueW(resource, L"\\VarFileInfo\\Translation", &table, &size) ||
      size < sizeof(Translation)) {
    return std::nullopt;
  }
  return FileVersionInfo(resource, *static_cast<const Translation*>(table));
}

std::wstring FileVersionInfo::GetString(const wchar_t* name) const {
  constexpr WORD kWindowsLatin1 = 1252;
  const WORD user_language = GetUserDefaultLangID();
  const Translation candidates[] = {
      translation_,
      {user_language, translation_.code_page},
      {translation_.language, kWindowsLatin1},
      {user_language, kWindowsLatin1},
  };
  for (const auto [language, code_page] : candidates) {
    wchar_t query[64];
    std::swprintf(query, std::size(query), L"\\StringFileInfo\\%04x%04x\\%ls",
                  language, code_page, name);
    void* value = nullptr;
    UINT length = 0;
    if (VerQueryValueW(resource_, query, &value, &length) && length != 0) {
      const auto* text = static_cast<const wchar_t*>(value);
      return {text, wcsnlen(text, length)};
    }
  }
  return {};
}

}  // namespace base
