#include "base/json_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

#include "base/string_number_conversions.h"
#include "base/utf8.h"

namespace base {
namespace {

// The double nearest to `digits` times ten to the `exponent`.
double DecimalToDouble(std::string digits, int64_t exponent) {
  // C runtimes differ over enormous numerals and exponents, so they get none.
  // Past these limits the result is zero or infinite, and further digits matter
  // only in whether they are all zero.
  constexpr size_t kMaxDigits = 800;
  constexpr int64_t kMaxExponent = 2000;
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
  if (digits.size() > kMaxDigits) {
    const bool exact = digits.find_last_not_of('0') < kMaxDigits;
    exponent += static_cast<int64_t>(digits.size() - kMaxDigits) - 1;
    digits.resize(kMaxDigits);
    digits += exact ? '0' : '1';
  }
  // With no decimal point in it, strtod reads this alike in every locale.
  digits += 'e';
  digits += NumberToString(std::clamp(exponent, -kMaxExponent, kMaxExponent));
  return std::strtod(digits.c_str(), nullptr);
}

// Recursive descent. After a Parse function has failed, the parser is spent.
class Parser {
 public:
  explicit Parser(std::string_view text) : rest_(text) {}

  std::optional<Value> ParseDocument(int max_depth) {
    Consume("\xEF\xBB\xBF");
    std::optional<Value> root = ParseValue(max_depth - 1);
    SkipBlanks();
    return rest_.empty() ? std::move(root) : std::nullopt;
  }

 private:
  // `levels` is how many objects and arrays may still open inside one another.
  std::optional<Value> ParseValue(int levels) {
    if (ConsumeToken("{")) {
      return levels > 0 ? ParseObject(levels - 1) : std::nullopt;
    }
    if (Consume("[")) {
      return levels > 0 ? ParseArray(levels - 1) : std::nullopt;
    }
    if (Consume("\"")) {
      std::string text;
      return ParseString(&text) ? std::optional(Value(std::move(text)))
                                : std::nullopt;
    }
    if (Consume("true")) {
      return Value(true);
    }
    if (Consume("false")) {
      return Value(false);
    }
    if (Consume("null")) {
      return Value();
    }
    return ParseNumber();
  }

  // Objects, arrays, strings and escapes start behind their opening character.
  std::optional<Value> ParseObject(int levels) {
    Value::Dict object;
    while (!ConsumeToken("}")) {
      std::string key;
      if ((!object.empty() && !ConsumeToken(",")) || !ConsumeToken("\"") ||
          !ParseString(&key) || !ConsumeToken(":")) {
        return std::nullopt;
      }
      std::optional<Value> value = ParseValue(levels);
      if (!value) {
        return std::nullopt;
      }
      object.Set(std::move(key), std::move(*value));
    }
    return Value(std::move(object));
  }

  std::optional<Value> ParseArray(int levels) {
    Value::List array;
    while (!ConsumeToken("]")) {
      if (!array.empty() && !ConsumeToken(",")) {
        return std::nullopt;
      }
      std::optional<Value> element = ParseValue(levels);
      if (!element) {
        return std::nullopt;
      }
      array.push_back(std::move(*element));
    }
    return Value(std::move(array));
  }

  bool ParseString(std::string* text) {
    while (!rest_.empty()) {
      const char next = TakeChar();
      if (next == '"') {
        return true;
      }
      if (next == '\\') {
        const std::optional<char32_t> code_point = ParseEscape();
        if (!code_point) {
          return false;
        }
        AppendUTF8(*code_point, text);
      } else if (static_cast<uint8_t>(next) >= ' ' || next == '\n' ||
                 next == '\r') {
        *text += next;
      } else {
        return false;
      }
    }
    return false;
  }

  std::optional<char32_t> ParseEscape() {
    const char letter = TakeChar();
    if (letter == 'u') {
      return ParseUnicodeEscape();
    }
    if (letter == 'x') {
      return ParseHex(2);
    }
    constexpr std::string_view kLetters = "\"\\/bfnrt";
    constexpr std::string_view kMeanings = "\"\\/\b\f\n\r\t";
    const size_t index = kLetters.find(letter);
    if (index == std::string_view::npos) {
      return std::nullopt;
    }
    return kMeanings[index];
  }

  std::optional<char32_t> ParseUnicodeEscape() {
    const std::optional<char32_t> first = ParseHex(4);
    if (!first || !IsSurrogate(*first)) {
      return first;
    }
    if (*first >= kLowSurrogate || !Consume("\\u")) {
      return std::nullopt;
    }
    const std::optional<char32_t> second = ParseHex(4);
    if (!second || !IsSurrogate(*second) || *second < kLowSurrogate) {
      return std::nullopt;
    }
    return 0x10000 + ((*first - kHighSurrogate) << 10) +
           (*second - kLowSurrogate);
  }

  std::optional<char32_t> ParseHex(int digits) {
    char32_t value = 0;
    for (int i = 0; i < digits; ++i) {
      const std::optional<int> digit = HexDigitToInt(TakeChar());
      if (!digit) {
        return std::nullopt;
      }
      value = value << 4 | *digit;
    }
    return value;
  }

  std::optional<Value> ParseNumber() {
    const char* const begin = rest_.data();
    const bool negative = Consume("-");
    const std::string_view whole = TakeDigits();
    if (whole.empty() || (whole.size() > 1 && whole[0] == '0')) {
      return std::nullopt;
    }
    const char* const whole_end = rest_.data();

    std::string_view fraction;
    if (Consume(".")) {
      fraction = TakeDigits();
      if (fraction.empty()) {
        return std::nullopt;
      }
    }
    const std::optional<int64_t> exponent =
        Consume("e") || Consume("E") ? ParseExponent() : 0;
    if (!exponent) {
      return std::nullopt;
    }

    int integer = 0;
    if (rest_.data() == whole_end && !(negative && whole == "0") &&
        std::from_chars(begin, whole_end, integer).ec == std::errc()) {
      return Value(integer);
    }
    const double magnitude = DecimalToDouble(
        std::string(whole).append(fraction), *exponent - std::ssize(fraction));
    if (!std::isfinite(magnitude)) {
      return std::nullopt;
    }
    return Value(negative ? -magnitude : magnitude);
  }

  std::optional<int64_t> ParseExponent() {
    // More than the digits of any text in memory could make up for.
    constexpr int64_t kSaturated = int64_t{1} << 56;
    const bool negative = !Consume("+") && Consume("-");
    const std::string_view digits = TakeDigits();
    if (digits.empty()) {
      return std::nullopt;
    }
    int64_t exponent = 0;
    for (const char digit : digits) {
      exponent = std::min(exponent * 10 + (digit - '0'), kSaturated);
    }
    return negative ? -exponent : exponent;
  }

  // Skips white space and comments.
  void SkipBlanks() {
    for (;;) {
      Take(rest_.find_first_not_of(" \t\n\r"));
      if (Consume("//")) {
        Take(rest_.find_first_of("\n\r"));
      } else if (Consume("/*")) {
        Take(rest_.find("*/"));
        Consume("*/");
      } else {
        return;
      }
    }
  }

  bool ConsumeToken(std::string_view token) {
    SkipBlanks();
    return Consume(token);
  }

  bool Consume(std::string_view expected) {
    if (!rest_.starts_with(expected)) {
      return false;
    }
    rest_.remove_prefix(expected.size());
    return true;
  }

  // Takes `count` characters, or all that are left.
  std::string_view Take(size_t count) {
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(taken.size());
    return taken;
  }

  // NUL at the end of the text.
  char TakeChar() { return rest_.empty() ? '\0' : Take(1)[0]; }

  std::string_view TakeDigits() {
    return Take(rest_.find_first_not_of("0123456789"));
  }

  std::string_view rest_;
};

}  // namespace

std::optional<Value> JSONReader::Read(std::string_view json, int max_depth) {
  if (!IsStringUTF8(json)) {
    return std::nullopt;
  }
  return Parser(json).ParseDocument(max_depth);
}

}  // namespace base
