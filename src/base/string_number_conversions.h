#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace base {

// Plain decimal, in every locale.
std::string NumberToString(int64_t number);

// The value of a hexadecimal digit of either case.
std::optional<int> HexDigitToInt(char digit);

// Decodes one or more pairs of hexadecimal digits. Anything else is refused,
// and `bytes` left untouched.
bool HexStringToString(std::string_view hex, std::string* bytes);

}  // namespace base
