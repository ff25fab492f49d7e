#include "base/file_path.h"

#include <gtest/gtest.h>

namespace base {
namespace {

using namespace std::string_view_literals;

TEST(FilePath, AppendsAfterOneBackslash) {
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {LR"(C:\a)", LR"(C:\a\x)"},
      {LR"(C:\a\\)", LR"(C:\a\x)"},
      {L"C:/a/", LR"(C:/a\x)"},
      {LR"(C:\)", LR"(C:\x)"},
      {LR"(\)", LR"(\x)"},
      {L"C:", L"C:x"},
      {L"", L"x"},
  };
  for (const auto& [folder, joined] : cases) {
    EXPECT_EQ(FilePath(folder).AppendASCII("x").value(), joined);
  }
}

TEST(FilePath, DirNameStopsAtTheRoot) {
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {LR"(C:\a\b)", LR"(C:\a)"},
      {L"C:/a//b/", L"C:/a"},
      {LR"(C:\a)", LR"(C:\)"},
      {LR"(C:\)", LR"(C:\)"},
      {LR"(\\server\share\a)", LR"(\\server\share)"},
  };
  for (const auto& [path, parent] : cases) {
    EXPECT_EQ(FilePath(path).DirName().value(), parent);
  }
}

TEST(FilePath, KnowsAParentComponent) {
  for (const auto path : {".."sv, R"(a\..\b)"sv, "a/../b"sv, "a/.. "sv, "..."sv,
                          "\t..\r\n/a"sv, "..\0x"sv}) {
    EXPECT_TRUE(FilePath::FromUTF8Unsafe(path).ReferencesParent()) << path;
  }
  for (const auto path :
       {""sv, "."sv, ". ."sv, "a..b"sv, "..a/b.."sv, "a\0/.."sv}) {
    EXPECT_FALSE(FilePath::FromUTF8Unsafe(path).ReferencesParent()) << path;
  }
}

}  // namespace
}  // namespace base
