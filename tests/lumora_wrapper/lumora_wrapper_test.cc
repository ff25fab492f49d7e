// The calls that the built DLL makes on the stand-in for Lumora.

#include <gmock/gmock.h>

#include <format>
#include <regex>

#include "support/application.h"

namespace qx::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;

std::string Calls(const Outcome& outcome) {
  return std::regex_replace(outcome.output, std::regex("lumora: "), "");
}

std::string Error(const std::string& text) {
  return "[ERROR:lumora_wrapper\\lumora_wrapper] [LumoraWraaper] " + text +
         "\n";
}

TEST(MonitoringBridge, PassesTheRecordInOrderOnceAfterStartUp) {
  const Application app;
  app.Configure(R"("enable": true, "debug": true, "app_id": 1001, "host": "h",
      "app_name": "Äpp", "app_channel": "beta", "device_id": "d", "user_id": "u")");
  const Outcome outcome = app.Run(L"lumora init lumora init lumora");
  EXPECT_EQ(Calls(outcome),
            std::format(R"(lumora=0
result=1 initialized=1
SetIsDebug(true)
CreateLumoraWrapper()
CreateLumoraGlobalEnvBuilder(1001)
SetRootPathName("{}\Äpp\qx_crash_reporter_dump")
SetChannel("beta")
SetDid("d")
SetUid("u")
SetAppVersion("7.8.9")
SetReportInterval(5000)
SetHost("h")
InitGlobalEnv(global builder)
DestroyLumoraGlobalEnvBuilder(global builder)
CreateLumoraEnvBuilder(1001, "Äpp")
SetProcessName("Äpp")
SetPid("{}")
InitInstanceEnv(instance builder)
DestroyLumoraEnvBuilder(instance builder)
UploadWithFlushImmediately()
Upload()
lumora=1
result=1 initialized=1
{}lumora=0
)",
                        ToUTF8(RoamingFolder()), outcome.process_id,
                        Error("LumoraWrapper has completed initialization.")));
}

TEST(MonitoringBridge, RunsOnTheLastRecordEvenIfItFailedTheGate) {
  const Application app;
  Write(app / "invalid", ConfigWith(R"("enable": true, "app_id": -5)"));
  EXPECT_THAT(
      Calls(app.Run(L"init config=invalid init lumora")),
      AllOf(HasSubstr("SetIsDebug(false)"),
            HasSubstr("CreateLumoraGlobalEnvBuilder(-5)"),
            HasSubstr(R"(SetRootPathName(""))"), HasSubstr(R"(SetDid(""))"),
            HasSubstr(R"(CreateLumoraEnvBuilder(-5, "QxElectron"))"),
            HasSubstr(R"(SetProcessName(""))"), HasSubstr("lumora=1")));
}

TEST(MonitoringBridge, AFailedAttemptIsRepeatedWithTheSameWrapper) {
  const Outcome outcome = Application().Run(
      L"init setenv=LUMORA_FAIL=CreateLumoraWrapper lumora"
      L" setenv=LUMORA_FAIL=CreateLumoraGlobalEnvBuilder lumora"
      L" setenv=LUMORA_FAIL=CreateLumoraEnvBuilder lumora"
      L" setenv=LUMORA_FAIL= lumora");
  // Without the arguments, and without the setters on the builders.
  const std::string calls = std::regex_replace(
      Calls(outcome), std::regex(R"(Set(?!IsDebug).*\n|\(.*\)\n)"), " ");
  const std::string global =
      "CreateLumoraGlobalEnvBuilder InitGlobalEnv "
      "DestroyLumoraGlobalEnvBuilder ";
  EXPECT_EQ(
      std::regex_replace(calls, std::regex(" +"), " "),
      "result=1 initialized=1\n"
      "SetIsDebug CreateLumoraWrapper " +
          Error("Failed to create LumoraWrapperBase.") +
          "lumora=0\n"
          "SetIsDebug CreateLumoraWrapper CreateLumoraGlobalEnvBuilder " +
          Error("Failed to create LumoraGlobalEnvBuilderBase.") +
          "lumora=0\n"
          "SetIsDebug " +
          global + "CreateLumoraEnvBuilder " +
          Error("Failed to create LumoraEnvBuilderBase.") +
          "lumora=0\n"
          "SetIsDebug " +
          global +
          "CreateLumoraEnvBuilder InitInstanceEnv DestroyLumoraEnvBuilder "
          "UploadWithFlushImmediately Upload lumora=1\n");
}

}  // namespace
}  // namespace qx::test
