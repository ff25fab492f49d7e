#pragma once

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace qx::test {

// Without carriage returns, and with log lines as "[ERROR:unit] text".
inline std::string WithoutLineNumbers(std::string output) {
  std::erase(output, '\r');
  return std::regex_replace(output, std::regex(R"((\[ERROR:[^:]+):\d+\])"),
                            "$1]");
}

// What `action` writes to standard error.
template <typename Action>
std::string LogOf(Action action) {
  testing::internal::CaptureStderr();
  action();
  return WithoutLineNumbers(testing::internal::GetCapturedStderr());
}

}  // namespace qx::test
