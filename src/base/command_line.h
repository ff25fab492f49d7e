#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace base {

// The switches of a command line: "--name=value", up to a bare "--".
class CommandLine {
 public:
  // Splits by the Windows rules; the first token is the program. Null counts as
  // empty.
  static CommandLine FromString(const wchar_t* text);

  // The value of the last such switch; empty if there is none or it is not
  // ASCII.
  std::string GetSwitchValueASCII(std::string_view name) const;

 private:
  std::vector<std::string> arguments_;  // UTF-8.
};

}  // namespace base
