#include "base/file_version_info.h"

#include <gtest/gtest.h>

#include "support/files.h"
#include "support/imports.h"

namespace base {
namespace {

TEST(FileVersionInfo, FallsBackByLanguageAndCodePage) {
  static LANGID user_language;
  const qx::test::ScopedImport language(
      "GetUserDefaultLangID", +[] { return user_language; });
  const auto info = FileVersionInfo::CreateFileVersionInfoForModule(
      LoadLibraryW(qx::test::Built("tests/translated.dll").c_str()));
  if (!info) {
    FAIL() << "no version resource";
  }

  const std::tuple<LANGID, const wchar_t*, const wchar_t*> cases[] = {
      {0x040c, L"French", L"French"},
      {0x0410, L"Italian 1252", L"German 1252"},
      {0x0409, L"", L"German 1252"},
  };
  for (const auto& [user, name, version] : cases) {
    user_language = user;
    EXPECT_EQ(info->product_name(), name);
    EXPECT_EQ(info->product_version(), version);
  }
}

}  // namespace
}  // namespace base
