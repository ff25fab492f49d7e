#include "base/utf_string_conversions.h"

#include <windows.h>

#include <algorithm>
#include <climits>

namespace base {
namespace {

int ClampToInt(size_t size) {
  return static_cast<int>(std::min<size_t>(size, INT_MAX));
}

}  // namespace

std::wstring UTF8ToWide(std::string_view utf8) {
  const auto convert = [utf8](wchar_t* output, size_t capacity) {
    return MultiByteToWideChar(CP_UTF8, 0, utf8.data(), ClampToInt(utf8.size()),
                               output, ClampToInt(capacity));
  };
  std::wstring wide(convert(nullptr, 0), L'\0');
  convert(wide.data(), wide.size());
  return wide;
}

std::string WideToUTF8(std::wstring_view wide) {
  return WideToMultiByte(wide, CP_UTF8);
}

std::string WideToMultiByte(std::wstring_view wide, unsigned code_page) {
  const auto convert = [wide, code_page](char* output, size_t capacity) {
    return WideCharToMultiByte(code_page, 0, wide.data(),
                               ClampToInt(wide.size()), output,
                               ClampToInt(capacity), nullptr, nullptr);
  };
  std::string narrow(convert(nullptr, 0), '\0');
  convert(narrow.data(), narrow.size());
  return narrow;
}

}  // namespace base
