#include "client/debug_log.h"

#include <windows.h>

#include <cstdarg>
#include <cstdio>
#include <string>

namespace qx {
namespace {

// Appends to `output`; nothing if the format is in error.
[[gnu::format(printf, 2, 0)]] void FormatDebugString(std::string& output,
                                                     const char* format,
                                                     va_list arguments) {
  va_list measured;
  va_copy(measured, arguments);
  const int length = std::vsnprintf(nullptr, 0, format, measured);
  va_end(measured);
  if (length <= 0) {
    return;
  }
  const size_t start = output.size();
  output.resize(start + length);
  std::vsnprintf(&output[start], length + 1, format, arguments);
}

}  // namespace

void DebugLog(const char* format, ...) {
  std::string message;
  va_list arguments;
  va_start(arguments, format);
  FormatDebugString(message, format, arguments);
  va_end(arguments);
  OutputDebugStringA(message.c_str());
}

}  // namespace qx
