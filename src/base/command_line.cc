#include "base/command_line.h"

#include <windows.h>

#include <shellapi.h>

#include <algorithm>
#include <cwctype>

#include "base/utf_string_conversions.h"

namespace base {
namespace {

std::wstring TrimWhitespace(std::wstring_view text) {
  while (!text.empty() && std::iswspace(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && std::iswspace(text.back())) {
    text.remove_suffix(1);
  }
  return std::wstring(text);
}

bool IsASCII(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return (c & 0x80) == 0; });
}

}  // namespace

CommandLine CommandLine::FromString(const wchar_t* text) {
  CommandLine command_line;
  // An empty text gives one token, this process's own program.
  int count = 0;
  wchar_t** tokens =
      CommandLineToArgvW(TrimWhitespace(text ? text : L"").c_str(), &count);
  if (!tokens) {
    return command_line;
  }
  for (int i = 1; i < count && std::wstring_view(tokens[i]) != L"--"; ++i) {
    command_line.arguments_.push_back(WideToUTF8(tokens[i]));
  }
  LocalFree(static_cast<void*>(tokens));
  return command_line;
}

std::string CommandLine::GetSwitchValueASCII(std::string_view name) const {
  const std::string prefix = "--" + std::string(name) + "=";
  std::string value;
  for (const std::string& argument : arguments_) {
    if (argument.starts_with(prefix)) {
      value = argument.substr(prefix.size());
    }
  }
  return IsASCII(value) ? value : std::string();
}

}  // namespace base
