#include "support/application.h"

#include <sstream>

#include "support/captured_log.h"

namespace qx::test {

Report Outcome::report() const {
  if (reports.size() == 1) {
    return reports[0];
  }
  return {{"failure", std::to_string(reports.size()) + " reports"}};
}

Application::Application(const char* host) {
  InstallApplication(folder_.path(), Path("tests") / host,
                     "tests/recording_reporter.exe");
  Configure(kValidConfig);
}

void Application::Configure(std::string_view members) const {
  Write(*this / kConfigName, ConfigWith(members));
}

Process Application::Start(const std::wstring& steps) const {
  std::filesystem::remove(*this / "reports.txt");
  return {*this / "host.exe", steps, *this / "output.txt"};
}

Outcome Application::Run(const std::wstring& steps) const {
  const Process host = Start(steps);
  Outcome outcome;
  outcome.process_id = host.id();
  outcome.exit_code = host.Wait();
  outcome.output = WithoutLineNumbers(Read(*this / "output.txt"));

  std::istringstream lines(Read(*this / "reports.txt"));
  for (std::string name, value;
       std::getline(lines, name, '=') && std::getline(lines, value);) {
    if (name == "command_line") {
      outcome.reports.emplace_back();
    }
    outcome.reports.back()[name] = value;
  }
  return outcome;
}

}  // namespace qx::test
