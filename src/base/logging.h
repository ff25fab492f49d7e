#pragma once

#include <string>
#include <string_view>

// LOG(ERROR) << "text" writes "[ERROR:folder\unit:line] text" to standard
// error. LOG(INFO) lines are not produced, nor are their operands evaluated.
#define LOG(severity)                                                   \
  if (::logging::ShouldCreateLogMessage(::logging::LOGGING_##severity)) \
  ::logging::LogMessage(#severity, __FILE__, __LINE__)

namespace logging {

enum LogSeverity { LOGGING_INFO, LOGGING_ERROR };

constexpr bool ShouldCreateLogMessage(LogSeverity severity) {
  return severity >= LOGGING_ERROR;
}

// Collects one line, and writes it in one piece when destroyed.
class LogMessage {
 public:
  LogMessage(std::string_view severity, std::string_view file, int line);
  LogMessage(const LogMessage&) = delete;
  LogMessage& operator=(const LogMessage&) = delete;
  ~LogMessage();

  LogMessage& operator<<(std::string_view text);

 private:
  std::string text_;
};

}  // namespace logging
