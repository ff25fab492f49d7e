#pragma once

#include <string>
#include <string_view>

namespace base {

// Neither fails: what is malformed becomes U+FFFD.
std::wstring UTF8ToWide(std::string_view utf8);
std::string WideToUTF8(std::wstring_view wide);

// Converts to any Windows code page, with its best fit for what it lacks.
std::string WideToMultiByte(std::wstring_view wide, unsigned code_page);

}  // namespace base
