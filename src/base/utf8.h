#pragma once

#include <string>
#include <string_view>

namespace base {

inline constexpr char32_t kHighSurrogate = 0xD800;
inline constexpr char32_t kLowSurrogate = 0xDC00;

constexpr bool IsSurrogate(char32_t code_point) {
  return code_point >= kHighSurrogate && code_point <= 0xDFFF;
}

// True if `text` is shortest-form UTF-8 without surrogates, up to U+10FFFF.
bool IsStringUTF8(std::string_view text);

void AppendUTF8(char32_t code_point, std::string* text);

}  // namespace base
