#include "base/utf8.h"

#include <bit>
#include <cstdint>

namespace base {
namespace {

constexpr char32_t kMaxCodePoint = 0x10FFFF;

int EncodedLength(char32_t code_point) {
  return 1 + (code_point >= 0x80) + (code_point >= 0x800) +
         (code_point >= 0x10000);
}

}  // namespace

bool IsStringUTF8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<uint8_t>(text[i++]);
    const int length = std::countl_one(lead);
    if (length == 0) {
      continue;
    }
    char32_t code_point = lead & (0x7F >> length);
    for (int taken = 1; taken < length; ++taken) {
      if (i == text.size() || (text[i] & 0xC0) != 0x80) {
        return false;
      }
      code_point = code_point << 6 | (text[i++] & 0x3F);
    }
    if (length == 1 || length != EncodedLength(code_point) ||
        IsSurrogate(code_point) || code_point > kMaxCodePoint) {
      return false;
    }
  }
  return true;
}

void AppendUTF8(char32_t code_point, std::string* text) {
  constexpr uint8_t kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
  int trailing = EncodedLength(code_point) - 1;
  *text += static_cast<char>(kLeadMarks[trailing] | code_point >> 6 * trailing);
  while (trailing-- > 0) {
    *text += static_cast<char>(0x80 | (code_point >> 6 * trailing & 0x3F));
  }
}

}  // namespace base
