// The hooks and the hand-off of the built DLL, in processes that really fail.

#include <gmock/gmock.h>

#include <cstring>
#include <format>
#include <regex>

#include "support/application.h"
#include "support/read_failure.h"

namespace qx::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::StartsWith;

constexpr DWORD kAccessViolation = 0xC0000005;
constexpr DWORD kAbort = 0x40000015;
constexpr DWORD kHeapCorruption = 0xC0000374;
constexpr char kHostFault[] =
    "C0000005 flags=0 address=rip parameters=1,0 in host.exe";
constexpr char kCallbackFailed[] = "fail_to_get_crash_info:1#";

std::string CrashInfoOf(const Outcome& outcome) {
  Report report = outcome.report();
  report.emplace("crash_report_crash_info", "unset");
  return report["crash_report_crash_info"];
}

int Count(const std::string& output, const char* pattern) {
  const std::regex expression(pattern);
  return static_cast<int>(std::distance(
      std::sregex_iterator(output.begin(), output.end(), expression), {}));
}

// Moves it out of the default place, and returns the step that sets its folder.
std::wstring MoveReporter(const Application& app) {
  std::filesystem::create_directory(app / L"工具");
  std::filesystem::rename(app / "qx_crash_reporter.exe",
                          app / L"工具/qx_crash_reporter.exe");
  return L"\"folder=" + (app / L"工具").native() + L'"';
}

TEST(CrashRoad, EachKindOfFailureIsReportedOnceAndEndsWithItsCode) {
  const std::string here = " in qx_crash_reporter_dylib.dll";
  const std::string no_details =
      "C000000D flags=0 address=null parameters=*null,*null,*null,0" + here;
  const std::string abort = "40000015 flags=1 address=rip parameters=" + here;
  const std::string corruption = "C0000374 flags=1 ";
  const std::pair<const wchar_t*, std::string> cases[] = {
      {L"init fault", kHostFault},
      {L"init many-faults", kHostFault},
      {L"init replace-filter init fault", kHostFault},
      {L"init init caught-heap-corruption", corruption},
      {L"init invalid-parameter", no_details},
      {L"init described-parameter",
       "C000000D flags=0 address=null parameters=*x > 0,*Draw,*draw.c,42" +
           here},
      {L"init pure-call", "C0000025 flags=0 address=null parameters=" + here},
      {L"init abort", abort},

      // The test commands.
      {L"init stub=invokeoom,xinvokecrashx",
       "C0000005 flags=0 address=rip parameters=1,0" + here},
      {L"init strict-heap stub=invokecrtcrash,invokevehcrash", corruption},
      {L"init stub=invokeoom,invokecrtcrash", no_details},
      {L"init-testing --open=C:\\invokeoom.txt",
       "E0000008 flags=1 address=rip parameters=0 "},
  };
  const Application app;
  for (const auto& [steps, failure] : cases) {
    SCOPED_TRACE(ToUTF8(steps));
    const Outcome outcome = app.Run(steps);
    EXPECT_THAT(outcome.report()["failure"], StartsWith(failure));
    EXPECT_EQ(outcome.exit_code, std::stoul(failure, nullptr, 16));
  }
}

TEST(CrashRoad, TheHeapCommandAlwaysEndsTheProcess) {
  const Application app;
  // Wine's heap does not notice the damage.
  const bool is_wine =
      GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version");
  const Outcome outcome = app.Run(L"init stub=invokevehcrash");
  EXPECT_EQ(outcome.exit_code, is_wine ? kAbort : kHeapCorruption);
  EXPECT_EQ(outcome.reports.size(), 1u);

  // Without the hooks, the command's own guard gets the exception.
  EXPECT_EQ(app.Run(L"strict-heap stub=invokevehcrash").exit_code,
            EXCEPTION_BREAKPOINT);
}

TEST(CrashRoad, LeavesAHealthyProcessAlone) {
  const Outcome outcome = Application().Run(
      L"init caught-fault stub=InvokeCrash replace-filter replace-filter");
  EXPECT_EQ(outcome.output,
            "result=1 initialized=1\n"
            "caught\n"
            "no previous filter\n"
            "no previous filter\n");
  EXPECT_EQ(outcome.exit_code, 0u);
}

TEST(CrashRoad, ACaptureNeedsNoStartUp) {
  const Outcome outcome = Application().Run(L"capture");
  EXPECT_EQ(outcome.exit_code, kAccessViolation);

  std::smatch captured;
  ASSERT_TRUE(std::regex_search(outcome.output, captured,
                                std::regex(R"(capturing (\d+) (\w+))")));
  Report report = outcome.report();
  const std::regex command_line(std::format(
      "/crash:{}:{}:[0-9A-F]{{16}}:[0-9A-F]{{16}}:{:016X}", outcome.process_id,
      captured.str(1), std::stoull(captured.str(2), nullptr, 16)));
  EXPECT_TRUE(std::regex_match(report["command_line"], command_line))
      << report["command_line"];

  report.erase("command_line");
  EXPECT_EQ(report, (Report{{"failure", kHostFault},
                            {"crash_report_app_id", "0"},
                            {"crash_report_app_name", ""},
                            {"crash_report_app_version", ""},
                            {"crash_report_device_id", ""},
                            {"crash_report_user_id", ""}}));
}

TEST(CrashRoad, WaitsAMinuteAtMostForTheReporterInTheFolderThatWasSet) {
  const Application app;
  const std::wstring set_folder = MoveReporter(app);

  const Outcome missing = app.Run(L"brief-waits capture");
  EXPECT_EQ(missing.exit_code, kAccessViolation);
  EXPECT_EQ(Count(missing.output, "wait of"), 0);

  EXPECT_EQ(app.Run(set_folder + L" capture").report()["failure"], kHostFault);

  const Outcome silent =
      app.Run(set_folder + L" setenv=SILENT_REPORTER=1 brief-waits capture");
  EXPECT_EQ(silent.exit_code, kAccessViolation);
  EXPECT_THAT(silent.output, EndsWith("wait of 60000 ms: not met\n"));
}

TEST(CrashRoad, AFailureAfterTheLibraryIsDetachedIsReportedLikeAnyOther) {
  const Application app;
  // The library imports it, so it is detached later.
  std::filesystem::copy_file(Built("tests/aborting_lumora.dll"),
                             app / "lumora.dll",
                             std::filesystem::copy_options::overwrite_existing);
  // Each text is too long for a string's inline buffer.
  app.Configure(std::format(
      R"({}, "app_name": "Sample Application", "app_version": "1.2.3-nightly.4",
         "device_id": "the device's long id", "user_id": "the user's long id")",
      kValidConfig));
  const std::wstring set_folder = MoveReporter(app);

  const Outcome outcome = app.Run(set_folder + L" wipe-freed init");
  EXPECT_EQ(outcome.exit_code, kAbort);
  EXPECT_THAT(outcome.report()["failure"], StartsWith("40000015"));
  EXPECT_THAT(
      outcome.report(),
      IsSupersetOf(Report{{"crash_report_app_id", "1001"},
                          {"crash_report_app_name", "Sample Application"},
                          {"crash_report_app_version", "1.2.3-nightly.4"},
                          {"crash_report_device_id", "the device's long id"},
                          {"crash_report_user_id", "the user's long id"}}));
}

TEST(CrashInfo, EachOutcomeOfTheCallbackStillReportsTheFailure) {
  const std::string success =
      "callback\n[qx_crash] get crash info success, crash info size: ";
  const struct {
    const wchar_t* steps;
    std::string crash_info;
    std::string messages;
  } cases[] = {
      {L"info=1:old info=C0000005:é😀", "é😀", success + "3"},
      {L"info=C0000005:", "", success + "0"},
      {L"info=C0000005:fault+", kCallbackFailed, success + "25"},
      {L"info=C0000005:unterminated", kCallbackFailed, success + "25"},
      {L"setenv=crash_report_crash_info=earlier info=C0000005:null", "earlier",
       "callback\n[qx_crash] no info from get_crash_info_func"},
      {L"info=C0000005", "unset", "[qx_crash] no get_crash_info_func"},
      {L"info=E0000008:text", "unset",
       "[qx_crash] code `0xe0000008` of get_crash_info_func != code "
       "`0xc0000005` of this crash (no crash info)"},
  };
  const Application app;
  for (const auto& [steps, crash_info, messages] : cases) {
    SCOPED_TRACE(ToUTF8(steps));
    const Outcome outcome = app.Run(std::format(L"{} init fault", steps));
    EXPECT_EQ(outcome.report()["failure"], kHostFault);
    EXPECT_EQ(CrashInfoOf(outcome), crash_info);
    EXPECT_EQ(outcome.output,
              "result=1 initialized=1\n[qx_crash] crash captured\n" + messages +
                  "\n");
  }
}

TEST(CrashInfo, AFailureDuringTheHandOffStillGivesOneReport) {
  const struct {
    const wchar_t* steps;
    DWORD code;
    const char* crash_info;
  } cases[] = {
      // The callback fails in a way that passes its guard.
      {L"info=40000015:abort+ abort", kAbort, kCallbackFailed},
      {L"info=C0000374:caught-heap-corruption+ caught-heap-corruption",
       kHeapCorruption, kCallbackFailed},
      // The same, behind a parked thread.
      {L"info=C0000005:thread=fault+abort+ fault", kAbort, "unset"},
      // Two threads abort.
      {L"info=40000015:thread=abort+text abort", kAbort, "text"},
  };
  const Application app;
  for (const auto& [steps, code, crash_info] : cases) {
    SCOPED_TRACE(ToUTF8(steps));
    const Outcome outcome = app.Run(std::format(L"init {}", steps));
    EXPECT_EQ(outcome.exit_code, code);
    EXPECT_THAT(outcome.report()["failure"],
                StartsWith(std::format("{:08X}", code)));
    EXPECT_EQ(CrashInfoOf(outcome), crash_info);
    EXPECT_EQ(Count(outcome.output, "callback"), 1);
  }
}

// This process is the block's creator, and knows it only as seven words.
class SharedBlock : public testing::Test {
 protected:
  static constexpr uint64_t kUntouched = 0x5555555555555555;

  SharedBlock() {
    std::fill_n(words_, 7, kUntouched);
    words_[0] = reinterpret_cast<uint64_t>(filled_);
    words_[1] = reinterpret_cast<uint64_t>(release_);
  }

  std::wstring WithSwitch(const wchar_t* steps) const {
    return std::format(L"--qx-crash-reporter={:x} {}",
                       reinterpret_cast<uintptr_t>(mapping_), steps);
  }

  void RemoveReporter() const {
    std::filesystem::remove(app_ / "qx_crash_reporter.exe");
  }

  Application app_;
  SECURITY_ATTRIBUTES inheritable_ = {sizeof(inheritable_), nullptr, TRUE};
  HANDLE filled_ = CreateEventW(&inheritable_, FALSE, FALSE, nullptr);
  HANDLE release_ = CreateEventW(&inheritable_, FALSE, FALSE, nullptr);
  HANDLE mapping_ = CreateFileMappingW(INVALID_HANDLE_VALUE, &inheritable_,
                                       PAGE_READWRITE, 0, 56, nullptr);
  uint64_t* words_ = static_cast<uint64_t*>(
      MapViewOfFile(mapping_, FILE_MAP_ALL_ACCESS, 0, 0, 56));
};

TEST_F(SharedBlock, HandsTheFailureToItsCreatorWhenThereIsNoReporter) {
  RemoveReporter();
  // A later start-up without the switch keeps the block.
  const Process host =
      app_.Start(WithSwitch(L"init-child init-null info=C0000005:é! fault"));
  ASSERT_EQ(WaitForSingleObject(filled_, 30'000), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(host.handle(), 200), DWORD{WAIT_TIMEOUT});

  EXPECT_EQ(words_[2], kUntouched);
  EXPECT_EQ(words_[3], uint64_t{host.thread_id()} << 32 | host.id());
  EXPECT_EQ(ReadFailure(host.handle(),
                        reinterpret_cast<EXCEPTION_POINTERS*>(words_[4])),
            kHostFault);
  using Text = std::array<char, 4>;
  EXPECT_STREQ(
      ReadRemote(host.handle(), reinterpret_cast<Text*>(words_[5])).data(),
      "é!");
  EXPECT_EQ(words_[6], 3u);

  SetEvent(release_);
  EXPECT_EQ(host.Wait(), kAccessViolation);
}

TEST_F(SharedBlock, WithoutATextOrAReleaseItStillEnds) {
  RemoveReporter();
  const Outcome outcome = app_.Run(WithSwitch(L"init-child brief-waits abort"));
  EXPECT_EQ(outcome.exit_code, kAbort);
  EXPECT_THAT(outcome.output, HasSubstr("wait of 60000 ms: not met"));
  EXPECT_NE(words_[4], kUntouched);
  EXPECT_EQ(words_[5], kUntouched);
  EXPECT_EQ(words_[6], kUntouched);
}

TEST_F(SharedBlock, IsOtherwiseLeftAlone) {
  const auto expect_unused = [this](const wchar_t* steps) {
    EXPECT_EQ(app_.Run(WithSwitch(steps)).exit_code, kAccessViolation) << steps;
    EXPECT_EQ(words_[3], kUntouched) << steps;
  };
  expect_unused(L"init-child fault");
  RemoveReporter();
  expect_unused(L"init fault");
  expect_unused(L"--qx-crash-reporter=xyz init-child fault");
  expect_unused(L"--qx-crash-reporter=7FF0 init-child fault");
  app_.Configure(R"("enable": false)");
  expect_unused(L"init-child capture");
}

}  // namespace
}  // namespace qx::test
