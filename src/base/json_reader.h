#pragma once

#include <optional>
#include <string_view>

#include "base/values.h"

namespace base {

// Reads RFC 8259 JSON in well-formed UTF-8, and beyond that exactly:
//   - a leading byte-order mark;
//   - line and block comments, of which the last may be left open;
//   - raw line feeds and carriage returns in strings;
//   - the escape \xNN, for U+0000 to U+00FF.
// A repeated key keeps its last value. A number is an int if it is written as
// one and fits ("-0" is not), else a double; too large a one is invalid.
class JSONReader {
 public:
  // None if the text is invalid, or nests as deep as `max_depth`.
  static std::optional<Value> Read(std::string_view json, int max_depth);
};

}  // namespace base
