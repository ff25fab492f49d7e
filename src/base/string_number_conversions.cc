#include "base/string_number_conversions.h"

#include <utility>

namespace base {

std::string NumberToString(int64_t number) {
  return std::to_string(number);
}

std::optional<int> HexDigitToInt(char digit) {
  if (digit >= '0' && digit <= '9') {
    return digit - '0';
  }
  if (digit >= 'a' && digit <= 'f') {
    return digit - 'a' + 10;
  }
  if (digit >= 'A' && digit <= 'F') {
    return digit - 'A' + 10;
  }
  return std::nullopt;
}

bool HexStringToString(std::string_view hex, std::string* bytes) {
  if (hex.empty() || hex.size() % 2 != 0) {
    return false;
  }
  std::string decoded(hex.size() / 2, '\0');
  for (size_t i = 0; i < decoded.size(); ++i) {
    const std::optional<int> high = HexDigitToInt(hex[2 * i]);
    const std::optional<int> low = HexDigitToInt(hex[2 * i + 1]);
    if (!high || !low) {
      return false;
    }
    decoded[i] = static_cast<char>(*high << 4 | *low);
  }
  *bytes = std::move(decoded);
  return true;
}

}  // namespace base
