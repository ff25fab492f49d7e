#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace base {

// A JSON value; null unless constructed from something. Moved, never copied.
class Value {
 public:
  using List = std::vector<Value>;

  // A JSON object. Iterates in ascending byte order of the keys.
  class Dict {
   public:
    using Entries = std::map<std::string, Value, std::less<>>;

    bool empty() const { return entries_.empty(); }
    Entries::const_iterator begin() const { return entries_.begin(); }
    Entries::const_iterator end() const { return entries_.end(); }

    // Each gives nothing if the key is missing or holds another type.
    std::optional<bool> FindBool(std::string_view key) const;
    std::optional<int> FindInt(std::string_view key) const;
    const std::string* FindString(std::string_view key) const;
    const Dict* FindDict(std::string_view key) const;
    const List* FindList(std::string_view key) const;

    void Set(std::string key, Value value);

    // Key by key, `other` wins; where both hold an object, those are merged.
    void Merge(Dict other);

   private:
    template <typename T>
    const T* Find(std::string_view key) const;

    Entries entries_;
  };

  Value() = default;
  explicit Value(bool value) : data_(value) {}
  explicit Value(int value) : data_(value) {}
  explicit Value(double value) : data_(value) {}
  explicit Value(std::string value) : data_(std::move(value)) {}
  explicit Value(Dict value) : data_(std::move(value)) {}
  explicit Value(List value) : data_(std::move(value)) {}
  Value(Value&& other) noexcept;
  Value& operator=(Value&& other) noexcept;
  ~Value();

  // Each gives null if the value has another type.
  template <typename T>
  const T* GetIf() const {
    return std::get_if<T>(&data_);
  }
  Dict* GetIfDict() { return std::get_if<Dict>(&data_); }

 private:
  std::variant<std::monostate, bool, int, double, std::string, Dict, List>
      data_;
};

}  // namespace base
