// Start-up of the built DLL, as a host sees it.

#include <gmock/gmock.h>

#include <format>

#include "support/application.h"

namespace qx::test {
namespace {

using testing::IsSupersetOf;
using testing::StartsWith;

std::string Error(const std::string& text) {
  return "[ERROR:client\\qx_crash_reporter_client] " + text + "\n";
}

TEST(StartUp, InstallsTheHooksOnlyPastTheGate) {
  const std::string started = "result=1 initialized=1\n";
  const std::string disabled = "result=1 initialized=0\n";
  const std::string failed = "result=0 initialized=0\n";
  const std::pair<const char*, std::string> cases[] = {
      {R"("enable": true, "app_id": 1, "host": "h")", started},
      {R"("enable": false, "app_id": 0)", disabled},
      {R"("app_id": 1, "host": "h")", disabled},
      {"", failed},
      {R"("enable": true, "app_id": 0)", Error("invalid app_id") + failed},
      {R"("enable": true, "app_id": "1", "host": "h")",
       Error("invalid app_id") + failed},
      {R"("enable": true, "app_id": 42)",
       Error("invalid empty host42") + failed},
  };
  const Application app;
  for (const auto& [members, output] : cases) {
    SCOPED_TRACE(members);
    app.Configure(members);
    const Outcome outcome = app.Run(L"init fault");
    EXPECT_THAT(outcome.output, StartsWith(output));
    EXPECT_EQ(outcome.reports.size(), output == started ? 1u : 0u);
  }
}

TEST(StartUp, TheTestingEntryReturnsZeroAndRunsItsCommandsRegardless) {
  const Application app;
  EXPECT_EQ(app.Run(L"init-testing-null").output, "result=0 initialized=1\n");
  EXPECT_EQ(app.Run(L"init --invokecrash").exit_code, 0u);

  std::filesystem::remove(app / kConfigName);
  EXPECT_EQ(app.Run(L"init-testing").output, "result=0 initialized=0\n");
  const Outcome outcome = app.Run(L"init-testing --invokeoom");
  EXPECT_EQ(outcome.exit_code, 0xE0000008);
  EXPECT_TRUE(outcome.reports.empty());
}

TEST(StartUp, TheReporterGetsTheIdentityFromBothCopiesAndTheExecutable) {
  const Application app;
  const TempDir user_folder(RoamingFolder());
  const std::string name = ToUTF8(user_folder.path().filename());
  app.Configure(std::format(R"({}, "app_name": "{}")", kValidConfig, name));
  Write(user_folder.path() / kConfigName,
        ConfigWith(R"("app_id": 5, "user_id": "üser", "device_id": "device")"));

  EXPECT_THAT(app.Run(L"init fault").report(),
              IsSupersetOf(Report{{"crash_report_app_id", "1001"},
                                  {"crash_report_app_name", name},
                                  {"crash_report_app_version", "7.8.9"},
                                  {"crash_report_device_id", "device"},
                                  {"crash_report_user_id", "üser"}}));
}

TEST(StartUp, ALaterCallReplacesTheIdentityOnlyIfItSucceeds) {
  const Application app;
  app.Configure(std::format(R"({}, "app_name": "First")", kValidConfig));
  Write(app / "second",
        ConfigWith(R"("enable": true, "app_id": 2, "host": "h")"));
  Write(app / "third", ConfigWith(R"("enable": true, "app_name": "Third")"));

  const Outcome outcome =
      app.Run(L"init config=second init config=third init fault");
  EXPECT_THAT(outcome.output,
              StartsWith("result=1 initialized=1\nresult=1 initialized=1\n" +
                         Error("invalid app_id") + "result=0 initialized=0\n"));
  EXPECT_THAT(outcome.report(),
              IsSupersetOf(Report{{"crash_report_app_id", "2"},
                                  {"crash_report_app_name", "Qx Pröduct"}}));
}

TEST(StartUp, AnApplicationWithNoNameUsesTheRoamingFolderItself) {
  const std::string no_name = "[ERROR:config\\config_util] app_name is empty\n";
  const std::string output =
      Application("bare_host.exe").Run(L"init lumora").output;
  EXPECT_THAT(output,
              StartsWith(no_name + no_name + "result=1 initialized=1\n"));
  EXPECT_THAT(output, testing::HasSubstr(
                          ToUTF8(RoamingFolder() / "qx_crash_reporter_dump")));
}

}  // namespace
}  // namespace qx::test
