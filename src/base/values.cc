#include "base/values.h"

namespace base {

Value::Value(Value&& other) noexcept = default;
Value& Value::operator=(Value&& other) noexcept = default;
Value::~Value() = default;

template <typename T>
const T* Value::Dict::Find(std::string_view key) const {
  const auto entry = entries_.find(key);
  return entry == entries_.end() ? nullptr : entry->second.GetIf<T>();
}

std::optional<bool> Value::Dict::FindBool(std::string_view key) const {
  const bool* value = Find<bool>(key);
  return value ? std::optional(*value) : std::nullopt;
}

std::optional<int> Value::Dict::FindInt(std::string_view key) const {
  const int* value = Find<int>(key);
  return value ? std::optional(*value) : std::nullopt;
}

const std::string* Value::Dict::FindString(std::string_view key) const {
  return Find<std::string>(key);
}

const Value::Dict* Value::Dict::FindDict(std::string_view key) const {
  return Find<Dict>(key);
}

const Value::List* Value::Dict::FindList(std::string_view key) const {
  return Find<List>(key);
}

void Value::Dict::Set(std::string key, Value value) {
  entries_.insert_or_assign(std::move(key), std::move(value));
}

void Value::Dict::Merge(Dict other) {
  // Takes over the keys that are new here; those that both have stay behind.
  entries_.merge(other.entries_);
  for (auto& [key, incoming] : other.entries_) {
    Value& present = entries_[key];
    if (present.GetIfDict() && incoming.GetIfDict()) {
      present.GetIfDict()->Merge(std::move(*incoming.GetIfDict()));
    } else {
      present = std::move(incoming);
    }
  }
}

}  // namespace base
