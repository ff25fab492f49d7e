// Feeds the two readers of a configuration file's text.

#include <cstdint>
#include <cstdlib>

#include "base/json_reader.h"
#include "base/string_number_conversions.h"
#include "base/utf8.h"

namespace {

void Check(bool condition) {
  if (!condition) {
    std::abort();
  }
}

// No escape may give a string that is not UTF-8.
void CheckStrings(const base::Value& value) {
  if (const auto* text = value.GetIf<std::string>()) {
    Check(base::IsStringUTF8(*text));
  } else if (const auto* array = value.GetIf<base::Value::List>()) {
    for (const base::Value& element : *array) {
      CheckStrings(element);
    }
  } else if (const auto* object = value.GetIf<base::Value::Dict>()) {
    for (const auto& [key, member] : *object) {
      Check(base::IsStringUTF8(key));
      CheckStrings(member);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  std::string bytes;
  const bool is_hex = base::HexStringToString(text, &bytes);
  Check(bytes.size() * 2 == (is_hex ? size : 0));

  base::Value::Dict merged;
  for (int copy = 0; copy < 2; ++copy) {
    std::optional<base::Value> value = base::JSONReader::Read(text, 200);
    if (!value) {
      break;
    }
    CheckStrings(*value);
    if (base::Value::Dict* object = value->GetIfDict()) {
      merged.Merge(std::move(*object));
    }
  }
  return 0;
}
