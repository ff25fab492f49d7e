#include "client/reporter_location.h"

#include <gtest/gtest.h>

#include "support/fake_folders.h"

namespace qx::test {
namespace {

constexpr wchar_t kReporter[] = L"qx_crash_reporter.exe";

class ReporterLocation : public testing::Test, public FakeFolders {
 protected:
  ~ReporterLocation() override { SetExeFolder(""); }

  const Path beside_ = executable.parent_path() / kReporter;
};

TEST_F(ReporterLocation, IsBesideTheExecutableUnlessOnlyAboveIt) {
  const Path above = root() / "App" / kReporter;
  EXPECT_EQ(GetReporterExePath(), beside_.native());
  Write(above, "");
  EXPECT_EQ(GetReporterExePath(), above.native());
  Write(beside_, "");
  EXPECT_EQ(GetReporterExePath(), beside_.native());

  const Path long_folder = root() / std::string(600, 'x');
  executable = long_folder / "sub" / "host.exe";
  EXPECT_EQ(GetReporterExePath(), (long_folder / "sub" / kReporter).native());
  executable.clear();
  EXPECT_EQ(GetReporterExePath(), kReporter);
}

TEST_F(ReporterLocation, AFolderThatIsSetWinsUntilItIsCleared) {
  Write(beside_, "");
  SetExeFolder("D:\\测试\xFF\\");
  SetExeFolder(nullptr);
  EXPECT_EQ(GetReporterExePath(), L"D:\\测试\uFFFD\\qx_crash_reporter.exe");
  SetExeFolder("");
  EXPECT_EQ(GetReporterExePath(), beside_.native());
}

}  // namespace
}  // namespace qx::test
