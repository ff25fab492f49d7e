#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/process.h"

namespace qx::test {

inline constexpr char kValidConfig[] =
    R"("enable": true, "app_id": 1001, "host": "example.com")";

// One run of the recording reporter: "command_line", "failure", and each
// crash_report_ variable that was set.
using Report = std::map<std::string, std::string>;

struct Outcome {
  // The one report, or its "failure" says how many there were.
  Report report() const;

  DWORD process_id = 0;
  DWORD exit_code = 0;
  std::string output;  // Both streams, without the log's line numbers.
  std::vector<Report> reports;
};

// An installed application in a folder of its own: the scripted host, the built
// DLL, the stand-in for Lumora, the recording reporter and a valid
// configuration.
class Application {
 public:
  // The host with a version resource, or "bare_host.exe".
  explicit Application(const char* host = "scripted_host.exe");

  Path operator/(const Path& name) const { return folder_.path() / name; }

  void Configure(std::string_view members) const;

  // See scripted_host.cc for the steps.
  Outcome Run(const std::wstring& steps) const;
  Process Start(const std::wstring& steps) const;

 private:
  TempDir folder_;
};

}  // namespace qx::test
