// Measures the built DLL. Without arguments this program installs itself as a
// host and prints the figures; with one, it is that host in a child process.

#include <windows.h>

#include <psapi.h>
#include <tlhelp32.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <format>
#include <functional>
#include <string>
#include <vector>

#include "base/json_reader.h"
#include "qx_crash_reporter.h"
#include "stopwatch.h"
#include "support/files.h"
#include "support/process.h"

namespace qx::test {
namespace {

constexpr wchar_t kLibrary[] = L"qx_crash_reporter_dylib.dll";
constexpr wchar_t kReporter[] = L"qx_crash_reporter.exe";
constexpr char kMembers[] =
    R"("enable": true, "app_id": 1, "host": "example.com")";

Stopwatch* const g_stopwatch = MapStopwatch();

// Gives milliseconds.
using Measurement = std::function<double()>;

void Check(bool condition, const char* what) {
  if (!condition) {
    std::printf("error: %s\n", what);
    std::exit(1);
  }
}

double Elapsed() {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  const LONGLONG ticks =
      g_stopwatch->stop.QuadPart - g_stopwatch->start.QuadPart;
  Check(ticks > 0, "the stopwatch was not stopped");
  return 1000.0 * static_cast<double>(ticks) /
         static_cast<double>(frequency.QuadPart);
}

double Time(const std::function<void()>& action) {
  QueryPerformanceCounter(&g_stopwatch->start);
  action();
  QueryPerformanceCounter(&g_stopwatch->stop);
  return Elapsed();
}

// The median of each, taken in turns.
std::vector<double> Medians(int turns,
                            const std::vector<Measurement>& measurements) {
  std::vector<std::vector<double>> samples(measurements.size());
  for (int turn = 0; turn < turns; ++turn) {
    for (size_t i = 0; i < measurements.size(); ++i) {
      samples[i].push_back(measurements[i]());
    }
  }
  std::vector<double> medians;
  for (std::vector<double>& values : samples) {
    std::ranges::sort(values);
    medians.push_back(values[values.size() / 2]);
  }
  return medians;
}

void Print(const char* label, double value, const char* unit) {
  std::printf("%-48s %9.3f %s\n", label, value, unit);
}

void PrintGoal(const char* label, double value, const char* unit,
               double limit) {
  std::printf("%-48s %9.4g %-5s (at most %g: %s)\n", label, value, unit, limit,
              value <= limit ? "met" : "MISSED");
}

void StartUp() {
  static const HMODULE library = LoadLibraryW(kLibrary);
  static const auto init = std::bit_cast<decltype(&QxCrashReporterInit)>(
      GetProcAddress(library, "QxCrashReporterInit"));
  Check(init && init(true, GetCommandLineW()), "start-up failed");
}

void StartReporterBare() {
  const Path program = std::filesystem::absolute(kReporter);
  STARTUPINFOW startup = {};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION reporter = {};
  QueryPerformanceCounter(&g_stopwatch->start);
  Check(CreateProcessW(program.c_str(), nullptr, nullptr, nullptr, FALSE, 0,
                       nullptr, nullptr, &startup, &reporter),
        "the reporter did not start");
  WaitForSingleObject(reporter.hProcess, INFINITE);
}

void Fault() {
  int* volatile nowhere = nullptr;
  QueryPerformanceCounter(&g_stopwatch->start);
  *nowhere = 1;  // NOLINT(clang-analyzer-core.NullDereference)
}

// Wine's GetProcessHandleCount always gives 0.
int CountHandles() {
  int count = 0;
  for (uintptr_t value = 4; value < 0x10000; value += 4) {
    DWORD flags = 0;
    count += GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags);
  }
  return count;
}

int CountThreads() {
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  THREADENTRY32 thread = {};
  thread.dwSize = sizeof(thread);
  int count = 0;
  for (BOOL more = Thread32First(snapshot, &thread); more;
       more = Thread32Next(snapshot, &thread)) {
    count += thread.th32OwnerProcessID == GetCurrentProcessId();
  }
  CloseHandle(snapshot);
  return count;
}

double WorkingSetKiB() {
  PROCESS_MEMORY_COUNTERS counters = {};
  GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters));
  Check(counters.WorkingSetSize != 0, "no memory counters");
  return static_cast<double>(counters.WorkingSetSize) / 1024;
}

void MeasureResources() {
  const int threads = CountThreads();
  StartUp();
  const int handles = CountHandles();
  const double memory = WorkingSetKiB();
  for (int i = 0; i < 1000; ++i) {
    StartUp();
  }
  PrintGoal("1,000 start-ups: memory gained", WorkingSetKiB() - memory, "KiB",
            256);
  PrintGoal("1,000 start-ups: handles leaked", CountHandles() - handles, "", 0);
  PrintGoal("threads started", CountThreads() - threads, "", 0);
}

void RunAsHost(std::wstring_view role) {
  if (role == L"resources") {
    return MeasureResources();
  }
  Time(StartUp);
  if (role == L"again") {
    Time(StartUp);
  } else if (role == L"bare") {
    StartReporterBare();
  } else if (role == L"fault") {
    Fault();
  }
}

// A host with both copies of the configuration.
class Installation {
 public:
  explicit Installation(const std::string& members) {
    InstallApplication(folder_.path(), "benchmarks/benchmark.exe",
                       "benchmarks/stopwatch_reporter.exe");
    Write(folder_.path() / kConfigName,
          ConfigWith(std::format(R"({}, "app_name": "{}")", members,
                                 ToUTF8(user_folder_.path().filename()))));
    Write(user_folder_.path() / kConfigName, ConfigWith(kMembers));
  }

  void Run(const std::wstring& role) const {
    const DWORD expected = role == L"fault" ? EXCEPTION_ACCESS_VIOLATION : 0;
    Check(Process(folder_.path() / "host.exe", role).Wait() == expected,
          "a host ended wrongly");
  }

  Measurement Timing(const wchar_t* role) const {
    return [this, role] {
      Run(role);
      return Elapsed();
    };
  }

 private:
  TempDir folder_;
  TempDir user_folder_{RoamingFolder()};
};

void MeasureStarts(const Installation& host) {
  const std::vector<double> ms =
      Medians(61, {host.Timing(L"bare"), host.Timing(L"fault"),
                   host.Timing(L"again"), host.Timing(L"first")});
  Print("bare CreateProcessW to the reporter", ms[0], "ms");
  Print("fault to the reporter", ms[1], "ms");
  PrintGoal("  against the bare start", ms[1] / ms[0], "times", 1.10);
  Print("repeated start-up", ms[2], "ms");
  PrintGoal("  against the bare start", 100 * ms[2] / ms[0], "%", 3);
  Print("load and first start-up", ms[3], "ms");
}

std::string MembersWithDescendingKeys(int count) {
  std::string members = kMembers;
  while (count-- > 0) {
    members += std::format(R"(,"key{:06}":"value")", count);
  }
  return members;
}

void MeasureGrowth(const char* what, const Measurement& small,
                   const Measurement& large) {
  const std::vector<double> ms = Medians(11, {small, large});
  Print(std::format("{}, 20,000 keys", what).c_str(), ms[0], "ms");
  Print(std::format("{}, 200,000 keys", what).c_str(), ms[1], "ms");
  PrintGoal("  growth", ms[1] / ms[0], "times", 15);
}

Measurement JsonTiming(const std::string& members) {
  return [json = "{" + members + "}"] {
    return Time([&json] {
      Check(base::JSONReader::Read(json, 200).has_value(), "invalid JSON");
    });
  };
}

void MeasureAll() {
  const Installation host(kMembers);
  MeasureStarts(host);

  const std::string small = MembersWithDescendingKeys(20'000);
  const std::string large = MembersWithDescendingKeys(200'000);
  MeasureGrowth("JSON reader", JsonTiming(small), JsonTiming(large));
  MeasureGrowth("repeated start-up", Installation(small).Timing(L"again"),
                Installation(large).Timing(L"again"));

  host.Run(L"resources");
  PrintGoal("size of the DLL",
            static_cast<double>(file_size(Built("bin") / kLibrary)) / 1024,
            "KiB", 200);
}

}  // namespace
}  // namespace qx::test

int wmain(int count, wchar_t** arguments) {
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  if (count > 1) {
    qx::test::RunAsHost(arguments[1]);
  } else {
    qx::test::MeasureAll();
  }
}
