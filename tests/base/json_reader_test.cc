#include "base/json_reader.h"

#include <gtest/gtest.h>

#include <clocale>
#include <format>

namespace base {
namespace {

using namespace std::string_literals;

// Like JSON, but with nothing escaped and a "d" behind each double.
std::string Show(const Value& value) {
  std::string text;
  if (const auto* object = value.GetIf<Value::Dict>()) {
    for (const auto& [key, member] : *object) {
      text += key + ":" + Show(member) + ";";
    }
    return "{" + text + "}";
  }
  if (const auto* array = value.GetIf<Value::List>()) {
    for (const Value& element : *array) {
      text += Show(element) + ";";
    }
    return "[" + text + "]";
  }
  if (const auto* string = value.GetIf<std::string>()) {
    return "<" + *string + ">";
  }
  if (const auto* number = value.GetIf<double>()) {
    return std::format("{}d", *number);
  }
  if (const auto* integer = value.GetIf<int>()) {
    return std::format("{}", *integer);
  }
  const auto* boolean = value.GetIf<bool>();
  return boolean ? std::format("{}", *boolean) : "null";
}

std::string Read(std::string_view json) {
  const std::optional<Value> value = JSONReader::Read(json, 200);
  return value ? Show(*value) : "invalid";
}

TEST(JSONReader, ReadsTheDialect) {
  const std::pair<std::string, std::string> cases[] = {
      {" \t\r\n[true, false, null, {}, [[]], \"\"] ",
       "[true;false;null;{};[[];];<>;]"},
      {R"({"b": 1, "é": 2, "a": {"x": 3}, "a": {"y": 4}})",
       "{a:{y:4;};b:1;é:2;}"},
      {"\xEF\xBB\xBF{}", "{}"},
      {"//a\r{/*/ */\"k\"//b\n:/***/1/**/}//c", "{k:1;}"},
      {"1 /* never closed", "1"},
      {"\"a\r\nb // c \x7F\"", "<a\r\nb // c \x7F>"},
      {R"("\"\\\/\b\f\n\r\t")", "<\"\\/\b\f\n\r\t>"},
      {R"("\x41\xe9\xFF0\x00")", "<Aéÿ0\0>"s},
      {R"("\u00e9\u6D4B\uD83D\ude00\uFFFF")", "<é测😀\xEF\xBF\xBF>"},
      {"\"é测😀\xF4\x8F\xBF\xBF\"", "<é测😀\xF4\x8F\xBF\xBF>"},
  };
  for (const auto& [json, value] : cases) {
    EXPECT_EQ(Read(json), value) << json;
  }
}

TEST(JSONReader, ReadsNumbersAlikeInACommaLocale) {
  ASSERT_TRUE(std::setlocale(LC_NUMERIC, "German"));
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  const std::string zeros(6000, '0');
  const std::pair<std::string, std::string> cases[] = {
      {"[0, 2147483647, -2147483648]", "[0;2147483647;-2147483648;]"},
      {"[2147483648, -2147483649]", "[2147483648d;-2147483649d;]"},
      {"[-0, 5.0, 1e3, 1E+2, -12.5e-1]", "[-0d;5d;1000d;100d;-1.25d;]"},
      {"1.7976931348623157e308", "1.7976931348623157e+308d"},
      {"1.7976931348623159e308", "invalid"},
      {"-1e99999999999999999999", "invalid"},
      {"[1e-999, 0e99999999999999999999]", "[0d;0d;]"},
      {"1" + zeros, "invalid"},
      {"15" + zeros + "e-6001", "1.5d"},
      {"0." + zeros + "25e6001", "2.5d"},
  };
  for (const auto& [json, value] : cases) {
    EXPECT_EQ(Read(json), value) << json.substr(0, 40);
  }
  std::setlocale(LC_NUMERIC, "C");
}

TEST(JSONReader, RefusesEverythingElse) {
  const std::vector<std::string> groups[] = {
      {"", " ", "/**/", "1 2", "{} x", "1 /", "1\0"s, "\f1", " \xEF\xBB\xBF{}"},
      {"[1,]", "[,1]", "[1 2]", "[1", "[1 /* ]", "[}", "True", "nul", "NaN"},
      {R"({"a":1,})", "{a:1}", "{1:1}", R"({"a" 1})", R"({"a":})", "{,}",
       R"({"a":1 "b":2})"},
      {"'a'", "\"a", "\"\t\"", "\"\x1F\"", "\"\0\""s, "\"\\", "\"\\\0\""s},
      {R"("\v")", R"("\'")", R"("\x4")", R"("\x+4")", R"("\X41")", R"("\u12")"},
      {R"("\uD800")", R"("\uDC00\uDC00")", R"("\uD800\uD800")",
       R"("\uD800\uE000")", R"("\uD800 \uDC00")"},
      {"\"\x80\"", "\"\xC0\xAF\"", "\"\xE0\x9F\xBF\"", "\"\xED\xA0\x80\"",
       "\"\xF4\x90\x80\x80\"", "\"\xF8\x88\x80\x80\x80\"", "\"\xC3\"",
       "1 //\xFF", "1 //\xE6\xB5"},
      {"01", "-01", "+1", ".5", "-", "-.5", "1.", "1.e1", "1e", "1e+", "1e+-1",
       "0x1"},
  };
  for (const auto& group : groups) {
    for (const std::string& json : group) {
      EXPECT_EQ(Read(json), "invalid") << json;
    }
  }
}

}  // namespace
}  // namespace base
